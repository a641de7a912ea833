#pragma once

#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"

enum GameSoundEffect : int;

/// How a panel enters and leaves. Any other value means no animation.
enum AlertAnimationType : int {
    AlertAnimationScale = 1,
    AlertAnimationLeft,
    AlertAnimationTop,
    AlertAnimationRight,
    AlertAnimationBottom,
};

/// The base of the modal panels: a shade, a picture with one menu on it, and nothing touchable below.
/// A panel is shown once and removes itself when its exit ends.
///
/// A derived panel supplies getBGSprite, calls this `init` first and then fills `bgNode` and `menu`,
/// whose origin is the picture's bottom left.
class LayerAlertBase : public engine::Layer {
public:
    bool init() override;

    /// Both are refused while an entrance or an exit runs.
    virtual void showInNode(engine::Node* parent, int zOrder);
    virtual void dismiss(bool animated = true);

    virtual void layerIsLock();
    virtual void layerUnlock();

    /// Where the picture's centre rests.
    virtual engine::Vec2 backgroundPosition() const;
    virtual engine::Size getBackGroundContentSize() const { return bgNode->contentSize(); }
    virtual void changeBackgroundSprite(const std::string& file);

    /// A square button image with a margin, for a picture too small to hit.
    static engine::Node* redefineNodeRect(const char* frameName, bool pressed);
    static engine::Sprite* buttonBGNodeOfIcon(const char* backgroundFrame, const char* iconFrame, bool grey);
    static engine::Sprite* buttonBGNodeOfText(const char* backgroundFrame, const char* textFrame, bool grey) {
        return buttonBGNodeOfIcon(backgroundFrame, textFrame, grey);
    }
    static void playGameSoundEffect(GameSoundEffect effect);

    /// Touches go by drawing order, so these two are only a record of a panel's rank.
    virtual int menuPriority() const { return 0; }
    virtual int layerPriority() const { return 0; }

    /// The size of the picture, not of the window.
    engine::Size getVisibleSize() const { return visibleSize; }
    void setVisibleSize(engine::Size size) { visibleSize = size; }
    engine::Menu* getMenu() const { return menu; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }
    bool getIsAnimation() const { return isAnimation; }
    void setIsAnimation(bool animates) { isAnimation = animates; }
    AlertAnimationType getAnimationType() const { return animationType; }
    void setAnimationType(AlertAnimationType type) { animationType = type; }

protected:
    /// The base scales it as a background.
    virtual engine::Sprite* getBGSprite() = 0;
    virtual void showActionDone();
    virtual void dismissActionDone();
    /// The shade's opacity while the panel is shown.
    virtual int layerOpacityValue() const { return 178; }

    /// The point on the picture's middle line that lies `depth` art pixels below its top.
    engine::Vec2 belowTop(float depth) const;

    engine::Size visibleSize;
    engine::ColorLayer* shade = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Node* bgNode = nullptr;
    engine::Menu* menu = nullptr;
    bool isShowing = false;
    bool isDismissing = false;
    bool isAnimation = true;
    AlertAnimationType animationType = AlertAnimationScale;

private:
    /// The path of a sliding style.
    struct Slide {
        engine::Vec2 start;
        engine::Vec2 rest;
        engine::Vec2 end;
        bool isVertical;
    };

    bool isSliding() const {
        return animationType >= AlertAnimationLeft && animationType <= AlertAnimationBottom;
    }
    Slide slide() const;
    void setBackground(engine::Sprite* sprite);
};
