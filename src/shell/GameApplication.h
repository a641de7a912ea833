#pragma once

#include "engine/core/Application.h"

inline constexpr bool kGameTextureEncrptionEnable = true;

/// The game as its host sees it: it sets the engine up at launch, runs the first scene, and saves
/// and falls silent in the background.
class GameApplication : public engine::Application {
public:
    static GameApplication& shared();

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// Everything of the launch but the first scene. False when the settings lack the texture key.
    bool setUpEngine();
    /// Sets the design size, the content scale and the search paths for the device.
    void fitResolution();
};
