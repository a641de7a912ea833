/*
 * Takes a modal panel through its life: init builds the shade, the picture node and the menu,
 * showInNode brings them in, and dismiss takes them out. Two flags keep entrance and exit from
 * overlapping, and the lock functions disable the menu meanwhile. Each way in ends in
 * showActionDone and each way out in dismissActionDone, whether animated or not.
 */
#include "ui/kit/LayerAlertBase.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/IdleWobble.h"
#include "ui/kit/Pieces.h"

using namespace engine;

namespace {

// Shade and panel share this time, so the fade and the slide end together.
constexpr float kSlideTime = 0.45f;

}  // namespace

bool LayerAlertBase::init() {
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    shade = clearShade();
    addChild(shade, 0);

    bgNode = group({});
    setBackground(getBGSprite());
    place(bgNode, backgroundPosition(), 1);

    menu = bgNode->place(Menu::create(), {}, 2, anchors::kBottomLeft);
    return true;
}

void LayerAlertBase::showInNode(Node* parent, int zOrder) {
    if (isShowing || isDismissing) return;
    isShowing = true;
    layerIsLock();
    // The window's centre is converted to the parent's space, so the panel does not depend on
    // where the parent stands.
    parent->place(this, parent->toLocal(windowSize().center()), zOrder);

    const auto done = [this] { showActionDone(); };
    if (isAnimation && animationType == AlertAnimationScale) {
        shade->run(fadeTo(0.4f, layerOpacityValue()));
        popIn(bgNode, done);
    } else if (isAnimation && isSliding()) {
        const Slide path = slide();
        shade->run(fadeTo(kSlideTime, layerOpacityValue()));
        bgNode->setPosition(path.start);
        bgNode->run(sequence(
            {ease(path.isVertical ? easing::exponentialOut : easing::sineIn, moveTo(kSlideTime, path.rest)),
             call(done)}));
    } else {
        done();
    }
}

void LayerAlertBase::showActionDone() {
    // The entrance without animation runs no fade, so the opacity is set here.
    shade->setOpacity(layerOpacityValue());
    layerUnlock();
    isShowing = false;
}

void LayerAlertBase::dismiss(bool animated) {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    layerIsLock();

    const auto done = [this] { dismissActionDone(); };
    // The argument alone decides whether the exit is animated; isAnimation governs only the
    // entrance.
    if (animated && animationType == AlertAnimationScale) {
        shade->run(fadeOut(0.25f));
        popOut(bgNode, done);
    } else if (animated && isSliding()) {
        const Slide path = slide();
        shade->run(fadeOut(kSlideTime));
        bgNode->run(sequence(
            {ease(path.isVertical ? easing::exponentialIn : easing::sineOut, moveTo(kSlideTime, path.end)),
             call(done)}));
    } else {
        done();
    }
}

void LayerAlertBase::dismissActionDone() {
    bgNode->setOpacity(0);
    isDismissing = false;
    // Removal comes last because it may release the panel, after which no member may be touched.
    removeFromParent();
}

// Gives the points between which bgNode moves, in the layer's space. With layer and window both
// 768x1280 the middle is (384, 640): Left starts at x = -384, Right at 1152, Top at y = 1920 and
// Bottom at -640, each half a window beyond its edge.
LayerAlertBase::Slide LayerAlertBase::slide() const {
    const Size window = windowSize();
    const Vec2 middle = center();
    const Vec2 rest = backgroundPosition();
    switch (animationType) {
        case AlertAnimationLeft: return {{-middle.x, y()}, rest, {-middle.x, y()}, false};
        case AlertAnimationRight:
            return {{window.width + middle.x, y()}, rest, {window.width + middle.x, y()}, false};
        case AlertAnimationTop:
            return {{middle.x, window.height + middle.y}, rest, {middle.x, window.height + height()}, true};
        // isSliding admits four styles, so this is Bottom, which rests in the layer's middle
        // whatever backgroundPosition returns.
        default: return {{middle.x, middle.y - window.height}, middle, {middle.x, -middle.y}, true};
    }
}

void LayerAlertBase::layerIsLock() {
    if (menu) menu->setEnabled(false);
}

void LayerAlertBase::layerUnlock() {
    if (menu) menu->setEnabled(true);
}

void LayerAlertBase::playGameSoundEffect(GameSoundEffect effect) { playSound(effect); }

Vec2 LayerAlertBase::backgroundPosition() const { return windowSize().center(); }

Vec2 LayerAlertBase::belowTop(float depth) const {
    return {visibleSize.width / 2, visibleSize.height - art(depth)};
}

void LayerAlertBase::changeBackgroundSprite(const std::string& file) {
    // An empty name, a panel not yet built or a file that yields no sprite keeps the present
    // picture.
    if (file.empty() || !bgNode) return;
    if (Sprite* sprite = Sprite::create(file)) setBackground(sprite);
}

// Swaps the picture and gives bgNode its scaled size, from which belowTop measures too. An empty
// sprite stands in for null, so bgSprite can be used unchecked. What already lies on bgNode is not
// moved, so a picture of another size calls for a new layout.
void LayerAlertBase::setBackground(Sprite* sprite) {
    bgNode->removeChild(bgSprite);
    bgSprite = bgNode->place(sprite ? sprite : Sprite::create(), {}, 0, anchors::kBottomLeft);
    bgSprite->setScale(backdropScale());
    visibleSize = bgSprite->scaledSize();
    bgNode->setContentSize(visibleSize);
}

Node* LayerAlertBase::redefineNodeRect(const char* frameName, bool pressed) {
    if (!frameName) return nullptr;
    Sprite* picture = frameSprite(frameName);
    if (pressed) picture->setScale(kPressedScale);

    // The side follows the scaled width: a picture 100 wide gives 100 + art(40), and its pressed
    // form 93 + art(40).
    const float side = picture->scaledSize().width + art(40);
    Node* node = group({side, side});
    node->place(picture, node->center(), 1);
    return node;
}

Sprite* LayerAlertBase::buttonBGNodeOfIcon(const char* backgroundFrame, const char* iconFrame, bool grey) {
    if (!backgroundFrame || !iconFrame) return nullptr;
    Sprite* button = stacked(frameSprite(backgroundFrame), frameSprite(iconFrame), {art(3), 0});
    if (grey) dimmed(button);
    return button;
}
