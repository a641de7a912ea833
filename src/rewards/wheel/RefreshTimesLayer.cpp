/*
 * Lays out a clock and three number fields in a row and splits a number of seconds among them. It
 * keeps no time of its own and shows what the last updateTimes call passed in.
 */
#include "rewards/wheel/RefreshTimesLayer.h"

#include "foundation/resolution/Art.h"
#include "foundation/util/Saturate.h"
#include "rewards/wheel/WheelArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

bool RefreshTimesLayer::init() {
    setAnchor(anchors::kCenter);
    setCascadeOpacity(true);

    clockSprite = frameSprite("LuckySpinLayer/spinClock.png");
    hoursNode = TimesNode::createWithTimes(0, TimeNodeHours);
    minutesNode = TimesNode::createWithTimes(0, TimeNodeMinutes);
    secondsNode = TimesNode::createWithTimes(0, TimeNodeSeconds);

    const float gap = art(2);
    const Size field = hoursNode->contentSize();
    setContentSize({clockSprite->width() + 3 * (gap + field.width), field.height});

    const auto put = [this](Node* child, float left) {
        place(child, {left, height() / 2}, 1, anchors::kLeft);
    };
    put(clockSprite, 0);
    float left = clockSprite->width() + gap;
    put(hoursNode, left);
    for (TimesNode* next : {minutesNode.get(), secondsNode.get()}) {
        // Fields overlap by 5 units. With a clock of 40 and fields of 50 they start at 42, 87 and
        // 132.
        left += field.width - art(5);
        put(wheelNumber(".", "timesSM"), left - art(2));
        put(next, left);
    }
    return true;
}

void RefreshTimesLayer::updateTimes(double seconds) {
    const int whole = std::max(0, saturate<int>(seconds));
    // For 93784 seconds, which is 26 hours, 3 minutes and 4 seconds, the fields show 2, 3 and 4.
    hoursNode->updateTimes(whole / 3600 % 24);
    minutesNode->updateTimes(whole / 60 % 60);
    secondsNode->updateTimes(whole % 60);
}
