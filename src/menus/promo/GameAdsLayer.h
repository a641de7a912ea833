#pragma once

#include "engine/input/Menu.h"

inline constexpr const char* NotificationDidGoToInstallGame = "NotificationDidGoToInstallGame";

/// Recommends another game of ours, with a button that leads to its page in the store. No screen opens
/// it at present. It needs the common sheet.
class GameAdsLayer : public engine::Layer {
public:
    static GameAdsLayer* create() { return engine::make<GameAdsLayer>(); }
    bool init() override;
    ~GameAdsLayer() override { unloadResources(); }

    /// Both are refused while the entrance or the exit runs.
    void showInNode(engine::Node* parent, int zOrder);
    void dismiss();

    void layerIsLock() { menu->setEnabled(false); }
    void layerUnlock() { menu->setEnabled(true); }

    /// The game that was picked when the panel was built.
    int getGameID() const { return gameID; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }

private:
    static void loadResources();
    static void unloadResources();
    static engine::Node* buttonSprite();
    /// No analytics service is attached.
    static void umengCount(std::string_view /*event*/) {}

    engine::Vec2 positionAboveWindow() const;
    void closeItemAction();
    void downloadItemAction();
    void showActionDone();
    void dismissActionDone();

    engine::ColorLayer* shade = nullptr;
    engine::Node* content = nullptr;
    engine::Menu* menu = nullptr;
    int gameID = 1;
    bool isShowing = false;
    bool isDismissing = false;
};
