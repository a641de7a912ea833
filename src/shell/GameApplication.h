#pragma once

#include "engine/core/Application.h"
#include "engine/scene/Layer.h"

inline constexpr bool kGameTextureEncrptionEnable = true;

/// The game as its host sees it: it sets the engine up at launch, runs the first scene, and saves
/// and falls silent in the background.
class GameApplication : public engine::Application {
public:
    static GameApplication& shared();

    engine::ContextAttributes contextAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// Everything of the launch but the first scene. False when the settings lack the texture key.
    bool setUpEngine();
    /// Sets the design size, the content scale and the search paths for the device.
    void fitResolution();
    /// The game has no reminders, so this only withdraws those of the past.
    void scheduleLocalNotifications();

private:
    /// What the developer start screen offers. The first two bring it up in place of the splash.
    struct DeveloperOptions {
        bool resolution = false;
        bool language = false;
        bool levelEdit = false;
    };

    engine::Scene* firstScene() const;

    DeveloperOptions developer;
};
