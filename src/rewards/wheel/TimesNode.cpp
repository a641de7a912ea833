/*
 * Builds one two-digit countdown field from a background and two single-digit labels, which
 * updateTimes rewrites together.
 */
#include "rewards/wheel/TimesNode.h"

#include "foundation/resolution/Art.h"
#include "rewards/wheel/WheelArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;

bool TimesNode::initWithTimes(int /*times*/, TimeNodeTypes type) {
    types = type;
    setAnchor(anchors::kCenter);
    setCascadeOpacity(true);

    bgSprite = frameSprite("LuckySpinLayer/spinTimesSmBG.png");
    setContentSize(bgSprite->contentSize());
    place(bgSprite.get(), center(), 1);
    timesLabel = bgSprite->place(wheelNumber("0", "timesSM"), {art(24), height() / 2}, 1);
    timesLabelTwo = bgSprite->place(wheelNumber("0", "timesSM"), {art(58), height() / 2}, 1);
    return true;
}

void TimesNode::updateTimes(int value) {
    // The split below fills one digit per label only for 0 to 99: 47 gives "4" and "7", 5 gives
    // "0" and "5".
    if (value < 0 || value > 99) value = 0;
    timesLabel->setString(std::to_string(value / 10));
    timesLabelTwo->setString(std::to_string(value % 10));
}
