#pragma once

#include <array>

#include "audio/GameSound.h"
#include "engine/input/Menu.h"

class PauseLayerDelegate {
public:
    virtual void pauseLayerBackHomeAction() = 0;

protected:
    ~PauseLayerDelegate() = default;
};

/// The column of switches that slides in above the pause button. The switches write the settings at once,
/// and a tap anywhere else closes the panel.
class PauseLayer : public engine::Layer {
public:
    static PauseLayer* create() { return engine::make<PauseLayer>(); }
    bool init() override;

    static void loadResources();
    /// The sheet is the bar's, which goes on using it.
    static void unloadResources() {}

    /// Both are refused while the entrance or the exit runs.
    void showInNode(engine::Node* parent, int zOrder);
    void dismissAction();
    void layerIsLock() { menu->setEnabled(false); }
    void layerIsUnlock() { menu->setEnabled(true); }

    PauseLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(PauseLayerDelegate* newDelegate) { delegate = newDelegate; }

    /// Null when either name is.
    static engine::Node* buttonNode(const char* background, const char* icon, bool tapIcon);
    static void playEffect(GameSoundEffect effect) { playSound(effect); }
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static engine::MenuItemToggle* makeToggle(const char* onIcon, const char* offIcon, bool tapIcon,
                                              bool isOn, engine::MenuItem::Callback callback);

    /// From the bottom up.
    std::array<engine::Node*, 4> slidingButtons() const {
        return {soundEffectToggle, musicToggle, tapModeToggle, homeButton};
    }
    void showActionDone();
    void dismissActionDone();

    void pauseAction();
    void soundEffectAction();
    void musicAction();
    void tapModelItemAction();
    void backHomeAction();

    engine::ColorLayer* shadeLayer = nullptr;
    engine::Menu* menu = nullptr;
    engine::MenuItemToggle* soundEffectToggle = nullptr;
    engine::MenuItemToggle* musicToggle = nullptr;
    engine::MenuItemToggle* tapModeToggle = nullptr;
    engine::MenuItem* homeButton = nullptr;
    PauseLayerDelegate* delegate = nullptr;
    bool isShowing = false;
    bool isDismissing = false;
};
