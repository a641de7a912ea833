/*
 * Draws one prop's button and keeps its number in step with the profile's holding.
 * checkRefreshNumber jumps to the held number, while startPropCountIncreaseAction climbs to it on
 * a timer until countUpOne reaches the target and stops the run. propCountNum is the target and
 * displayCountNum is what the label shows. The label and the plus sign are made on first need and
 * afterwards shown or hidden in turn.
 */
#include "play/bar/PropSprite.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/HeldArmature.h"
#include "engine/actions/Actions.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/IdleWobble.h"
#include "ui/kit/Pieces.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

enum ZOrder { kSocketZ = -2, kEffectZ = 3, kCountZ };
constexpr const char* kCountUpTimer = "countUp";
constexpr float kCountUpInterval = 0.2f;
// Marks the delayed re-enabling of the button, so that a new count can cancel one still waiting.
constexpr int kEnableTag = 1;

}  // namespace

// Fails before anything is drawn when the profile has no such holding. The lock state is read here
// to pick the pictures, so a later unlock does not replace them.
bool PropSprite::init(PropID id, Callback callback) {
    propData = profile().getPropWithID(id);
    if (!propData) return false;
    propID = id;

    Node* pressed = buttonNode();
    pressed->setScale(kPressedScale);
    if (!initWithImages(buttonNode(), pressed, nullptr, std::move(callback))) return false;
    pressed->setAnchor(anchors::kCenter);
    pressed->setPosition(center());

    setEnabled(!isPropLocked());
    place(frameSprite("BottomLayer/propLockBg.png"), center(), kSocketZ);
    checkRefreshNumber();
    return true;
}

bool PropSprite::isPropLocked() const { return propData->getPropState() == PropLocked; }

Node* PropSprite::buttonNode() const {
    if (isPropLocked()) return frameSprite("BottomLayer/lock.png");
    Sprite* face = frameSprite("BottomLayer/propNormalBg.png");
    // A prop without an entry in the kinds gets the bare background.
    if (const PropKind* kind = findPropKind(propID))
        face->place(frameSprite(kind->icon), face->center() - artPoint(0, propID == PropRockets ? 1 : 0));
    return face;
}

void PropSprite::AddCountNumber(int count) {
    propData->addPropCount(count);
    checkRefreshNumber();
}

void PropSprite::checkRefreshNumber() {
    if (isPropLocked()) return;
    propCountNum = displayCountNum = getCountNumber();
    if (displayCountNum > 0) {
        showCountNumber();
    } else {
        showAddSprite();
    }
    updateCountNumber();
}

void PropSprite::showCountNumber() {
    if (!countLabel) {
        countLabel =
            MVLabelSpriteFrame::create("", "BottomLayer/number/prop", std::string(kPropsSheet) + ".pvr.ccz");
        countLabel->setCharacterOffset({-1, 0});
        // The bubble is a child of the label, so it is hidden, moved and scaled along with it.
        countBubble = countLabel->place(frameSprite("BottomLayer/countBubble.png"), {}, -1);
        place(countLabel, {0, art(13)}, kCountZ);
        updateCountNumber();
    }
    countLabel->setVisible(true);
    hiddenAddSprite();
}

void PropSprite::showAddSprite() {
    if (!addSprite)
        addSprite = place(frameSprite("CommonResource/goldAdd.png"), {width(), 0}, kEffectZ, {0.73f, 0.22f});
    addSprite->setVisible(true);
    hiddenCountNumber();
}

void PropSprite::hiddenAddSprite() {
    if (addSprite) addSprite->setVisible(false);
}

void PropSprite::hiddenCountNumber() {
    if (countLabel) countLabel->setVisible(false);
}

void PropSprite::updateCountNumber() {
    if (!countLabel) return;
    countLabel->setString(std::to_string(displayCountNum));
    // Keeps the label's right edge 2 art units inside the button, so longer numbers grow to the
    // left.
    countLabel->setX(width() - countLabel->width() / 2 - art(2));
    countBubble->setPosition(countLabel->center());
    // Stretches sideways and does not shrink below full size. At one pixel per art unit, a label
    // 34 wide over a bubble 40 wide gives (34 + 16) / 40 = 1.25.
    countBubble->setScale(std::max(1.f, (countLabel->width() + art(16)) / countBubble->width()), 1);
}

void PropSprite::startPropCountIncreaseAction() {
    if (isPropLocked()) return;
    // The target is read before the check for a running count, so a second call merely raises the
    // goal of the first.
    propCountNum = getCountNumber();
    if (std::exchange(didStarPropCount, true)) return;

    if (propCountNum > 0) showCountNumber();
    stopAction(kEnableTag);
    setEnabled(false);
    schedule(kCountUpTimer, kCountUpInterval, [this](float) { countUpOne(); });
}

void PropSprite::stopPropCountIncreaseAction() {
    if (!std::exchange(didStarPropCount, false)) return;
    unschedule(kCountUpTimer);
    // The button stays disabled for another 0.4 s after the last step.
    after(
        0.4f, [this] { setEnabled(true); }, kEnableTag);
}

void PropSprite::countUpOne() {
    // Going from 3 to 5 shows 4, then 5. A display already past the target, say 9 with a target of
    // 5, becomes min(9, 4) + 1 = 5 in one step, so the count cannot run past its end.
    displayCountNum = std::min(displayCountNum, propCountNum - 1) + 1;
    if (displayCountNum == propCountNum) stopPropCountIncreaseAction();
    if (!countLabel) return;
    updateCountNumber();
    flashCount();
}

void PropSprite::flashCount() {
    countLabel->setScale(1.6f);
    // The shrink lasts exactly one counting step, so each number is back at full size when the
    // next one is due.
    countLabel->run(scaleTo(kCountUpInterval, 1));
    Node* flash = place(HeldArmature::create(ArmaturePropIncrease, HeldArmature::kOnce),
                        countLabel->position(), kEffectZ);
    flash->after(0.5f, [flash] { stopParticle(flash); });
    playSound(EffectPropIncrease);
}

void PropSprite::showPropSelectedState() {
    // An earlier glow is dropped first, so repeated calls do not stack them.
    canclePropSelectedState();
    selectedArmature =
        place(HeldArmature::create(ArmaturePropSelected, HeldArmature::kLoop), center(), kEffectZ);
    selectedArmature->setScale(1.3f);
    hiddenCountNumber();
}

void PropSprite::canclePropSelectedState() { discard(selectedArmature); }
