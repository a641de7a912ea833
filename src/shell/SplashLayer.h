#pragma once

#include "engine/scene/Layer.h"

/// The first scene of a launch: a picture to look at while the save, the sounds and the ads are made
/// ready. It then gives way to the main menu.
class SplashLayer : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<SplashLayer>()); }
    bool init() override;

    static std::string getSplashTextureFile() { return "Android/768x1280/Splash.jpg"; }

protected:
    void onEnterFinished() override;

private:
    void loadAndEnterGame();
};
