/*
 * Builds the pause panel and runs it from entrance to exit. init places the buttons, showInNode
 * slides them in from the left while the shade darkens, and dismissAction reverses that and takes
 * the layer off its parent. The flags isShowing and isDismissing keep the two runs from
 * overlapping, and the menu is locked while either lasts. The switches write straight to the
 * settings, while the way home is left to the delegate.
 */
#include "play/bar/PauseLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "platform/MVGameCommon.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr int kShadeOpacity = 191;
constexpr float kShadeTime = 0.4f;
constexpr float kSlideTime = 0.3f;
/// Each button takes this much longer to arrive than the one below it.
constexpr float kSlideLag = 0.15f;
// The fourth button is the last to arrive, after 0.3 + 3 × 0.15 = 0.75 s. The 3 is one less than
// the size of slidingButtons; if the two drift apart, the menu is unlocked at the wrong moment.
constexpr float kEntranceTime = kSlideTime + 3 * kSlideLag;

// The values are positions in the face list that makeToggle builds, so both orders must match.
enum Face { kOnFace, kOffFace };
bool isOn(const MenuItemToggle* toggle) { return toggle->selectedIndex() == kOnFace; }

}  // namespace

bool PauseLayer::init() {
    loadResources();
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    shadeLayer = clearShade();
    addChild(shadeLayer, 0);
    menu = Menu::create();
    addChild(menu, 1);
    menu->place(
        MenuItemNormalSprite::create(frameSprite("BottomLayer/pauseSingle.png"), [this] { pauseAction(); }),
        pauseButtonPosition());

    const MVAppSetting& setting = appSetting();
    soundEffectToggle = makeToggle("BottomLayer/soundEffect.png", "BottomLayer/soundEffectClosed.png", false,
                                   setting.getIsSoundEffect(), [this] { soundEffectAction(); });
    musicToggle = makeToggle("BottomLayer/music.png", "BottomLayer/musicClose.png", false,
                             setting.getIsSoundOn(), [this] { musicAction(); });
    tapModeToggle = makeToggle("BottomLayer/tapOne.png", "BottomLayer/tapTwo.png", true,
                               setting.getisOneClicked(), [this] { tapModelItemAction(); });
    homeButton =
        MenuItemNormalSprite::create(frameSprite("BottomLayer/home.png"), [this] { backHomeAction(); });

    // Counted from the pause button, the four stand 126, 239, 352 and 465 art units up. Their x is
    // replaced when showInNode moves them out to the left.
    Vec2 spot = pauseButtonPosition() + artPoint(0, 126);
    for (Node* button : slidingButtons()) {
        menu->place(button, spot);
        spot.y += art(113);
    }
    return true;
}

void PauseLayer::loadResources() { loadSheet(kPropsSheet); }

Node* PauseLayer::buttonNode(const char* background, const char* icon, bool tapIcon) {
    if (!background || !icon) return nullptr;
    Sprite* face = frameSprite(background);
    return stacked(face, frameSprite(icon),
                   tapIcon ? Vec2{-0.01f * face->width(), 0.03f * face->height()} : Vec2{});
}

MenuItemToggle* PauseLayer::makeToggle(const char* onIcon, const char* offIcon, bool tapIcon, bool isOn,
                                       MenuItem::Callback callback) {
    const auto face = [&](const char* icon) {
        return MenuItemNormalSprite::create(buttonNode("BottomLayer/musicBg.png", icon, tapIcon));
    };
    MenuItemToggle* toggle = MenuItemToggle::create({face(onIcon), face(offIcon)}, std::move(callback));
    toggle->setSelectedIndex(isOn ? kOnFace : kOffFace);
    return toggle;
}

void PauseLayer::showInNode(Node* parent, int zOrder) {
    if (isShowing || isDismissing) return;
    isShowing = true;
    layerIsLock();
    // The window's centre is converted to the parent's coordinates, so the panel is centred on the
    // screen wherever the parent lies.
    if (!this->parent()) parent->place(this, parent->toLocal(windowSize().center()), zOrder);

    shadeLayer->run(fadeTo(kShadeTime, kShadeOpacity));
    float duration = kSlideTime;
    for (Node* button : slidingButtons()) {
        button->setX(-button->width());
        button->run(ease(easing::backOut, moveTo(duration, {pauseButtonPosition().x, button->y()})));
        duration += kSlideLag;
    }
    after(kEntranceTime, [this] { showActionDone(); });
}

void PauseLayer::showActionDone() {
    isShowing = false;
    shadeLayer->setOpacity(kShadeOpacity);
    layerIsUnlock();
}

void PauseLayer::dismissAction() {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    layerIsLock();

    shadeLayer->run(fadeOut(kShadeTime));
    for (Node* button : slidingButtons())
        button->run(ease(easing::backIn, moveTo(kSlideTime, {-button->width(), button->y()})));
    // The shade's 0.4 s outlast the buttons' 0.3 s, so both have had their time when the layer is
    // removed.
    after(kShadeTime, [this] { dismissActionDone(); });
}

// Each exit forgets the delegate, so it has to be set again before the panel is reused. Removal
// comes last because it may release the layer.
void PauseLayer::dismissActionDone() {
    isDismissing = false;
    delegate = nullptr;
    removeFromParent();
}

bool PauseLayer::onTouchBegan(const Touch&) {
    dismissAction();
    return true;
}

void PauseLayer::pauseAction() {
    playSound(EffectButton);
    dismissAction();
}

// Relies on the toggle having switched before its callback runs, so isOn gives the new state. That
// state is stored before the click is played, and switching off plays none.
void PauseLayer::soundEffectAction() {
    const bool on = isOn(soundEffectToggle);
    appSetting().setIsSoundEffect(on);
    if (on) playSound(EffectButton);
    MVGameCommon::setVideoAdsSoundEnable(on);
}

void PauseLayer::musicAction() {
    playSound(EffectButton);
    const bool on = isOn(musicToggle);
    appSetting().setIsSoundOn(on);
    if (on) {
        GameSound::sharedGameSound()->fadeToBackground(BackgroundGame, 0.1f);
    } else {
        GameSound::sharedGameSound()->stopBackground();
    }
}

void PauseLayer::tapModelItemAction() {
    playSound(EffectButton);
    appSetting().setIsOneClicked(isOn(tapModeToggle));
}

// Does not close the panel; without a delegate the tap is heard and nothing else happens.
void PauseLayer::backHomeAction() {
    playSound(EffectButton);
    if (delegate) delegate->pauseLayerBackHomeAction();
}
