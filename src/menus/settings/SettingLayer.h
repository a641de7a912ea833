#pragma once

#include "audio/GameSound.h"
#include "engine/input/Menu.h"

class SettingLayerDelegate {
public:
    virtual void settingLayerRateUsButtonAction() = 0;
    virtual void settingLayerLanguageItemAction() = 0;

protected:
    ~SettingLayerDelegate() = default;
};

enum ButtonItemsType : int {
    ButtonItemTapStyle = 1,
    ButtonItemSupport,
    ButtonItemRateUs,
    ButtonItemLanguage,
    ButtonItemTermsOfService,
    ButtonItemPrivacyPolicy,
    ButtonItemPrivacyOptions,
};

/// The drawer that slides in from the main menu's left edge. Its switches act at once and reach the
/// save file with the next save. It needs the common sheet.
class SettingLayer : public engine::Layer {
public:
    static constexpr int kTag = 201;

    static SettingLayer* create() { return engine::make<SettingLayer>(); }
    bool init() override;

    /// Both are refused while the drawer slides.
    void showInNode(engine::Node* parent, int zOrder, bool animated = true);
    void dismiss(bool animated = true);

    void layerIsLock() { menu->setEnabled(false); }
    void layerUnlock() { menu->setEnabled(true); }
    /// Keeps the close button below the banner.
    void adjustCloseItemPositon();

    /// The drawer has no button for this at present.
    void rateUsButtonAction();
    /// How far left of the drawer's middle the buttons stand, because of the frame on its right.
    static float getOffsetXValue();
    static void playEffect(GameSoundEffect effect) { playSound(effect); }

    /// The size of the drawer, not of the window.
    engine::Size getVisibleSize() const { return visibleSize; }
    void setVisibleSize(engine::Size size) { visibleSize = size; }
    SettingLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(SettingLayerDelegate* newDelegate) { delegate = newDelegate; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }
    /// One-tap mode as it was when the drawer was built.
    bool getFromIsOneClick() const { return fromIsOneClick; }
    void setFromIsOneClick(bool oneClick) { fromIsOneClick = oneClick; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static engine::Node* backGrounSoundSprite(bool isEffects, bool isOff);
    static engine::Node* buttonSprite(ButtonItemsType type, bool isAlternative = false);
    static engine::Node* itemNode(ButtonItemsType type);

    void addTitle();
    void addSwitches();
    void addButtons();
    void addLinks();
    float closeItemY() const;
    float restingX() const;

    void closeButtonAction();
    void soundButtonAction();
    void musicButtonAction();
    void clickStyleButtonAction();
    void languageButtonAction();
    static void supportButtonAction();
    static void openTermsOfServicesAction();
    static void openPrivacyAction();
    static void privacySettingsAction();

    void showActionDone();
    void dismissActionDone();

    engine::Size visibleSize;
    engine::ColorLayer* shade = nullptr;
    engine::Node* panel = nullptr;
    engine::Menu* menu = nullptr;
    engine::MenuItem* closeItem = nullptr;
    engine::MenuItemToggle* effectsSwitch = nullptr;
    engine::MenuItemToggle* musicSwitch = nullptr;
    engine::MenuItemToggle* tapStyleSwitch = nullptr;
    SettingLayerDelegate* delegate = nullptr;
    bool fromIsOneClick = false;
    bool isShowing = false;
    bool isDismissing = false;
};
