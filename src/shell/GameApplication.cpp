/*
 * Brings the game up and takes it into the background and back. Launch sets up the engine first
 * and only then makes the first scene, because scenes are laid out with the design size and
 * content scale that fitResolution sets. fitResolution may run again later, and then takes over
 * whatever the shared resolution helper reports at that time. Entering the background stops frames
 * and sound and saves; returning starts frames and sound again.
 */
#include "shell/GameApplication.h"

#include "data/DataSource.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Director.h"
#include "foundation/AppConfig.h"
#include "foundation/resolution/MVResolutionHelper.h"
#include "platform/MVLocalNotification.h"
#include "shell/SplashLayer.h"
#include "shell/TestLayer.h"

using namespace engine;
using namespace morvek;

GameApplication& GameApplication::shared() {
    static auto& application = immortal<GameApplication>();
    return application;
}

ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::didFinishLaunching() {
    if (!setUpEngine()) return false;
    developer = {};
    Director::shared().replaceScene(firstScene());
    return true;
}

Scene* GameApplication::firstScene() const {
    // levelEdit alone does not bring up the developer screen; it only adds an entry there once one
    // of the other two is set.
    if (!developer.resolution && !developer.language) return SplashLayer::scene();
    return TestLayer::scene(developer.language, developer.resolution, developer.levelEdit);
}

bool GameApplication::setUpEngine() {
    Director& director = Director::shared();
    director.view().name = "Zundra";
    fitResolution();
    director.setFrameInterval(1.f / 60);

    ImageFile::setPvrPremultiplied(true);
    if (kGameTextureEncrptionEnable) {
        const auto key = packed_texture::parseKey(AppConfig::text("textureKey"));
        // Without a key the launch ends here, before any scene could ask for a texture.
        if (!key) return false;
        ImageFile::setTextureKey(*key);
    }
    return true;
}

void GameApplication::fitResolution() {
    const MVResolutionHelper* helper = MVResolutionHelper::sharedResolutionHelper();
    Director::shared().view().designSize = helper->getDesignResolution();
    Director::shared().setContentScale(helper->getFitContentScale());

    std::vector<std::string> paths{helper->getSearchPatch(), "Sound", "Font"};
    switch (helper->getResolutionType()) {
        // These cases append a fourth folder to the three above, so 480x800 also searches
        // 768x1280; a type not named here keeps three.
        case Resolution480x800:
        case Resolution480x960:
        case Resolution768x1536: paths.emplace_back("768x1280"); break;
        case Resolution768x1024: paths.emplace_back("1536x2048"); break;
        default: break;
    }
    Files::setSearchPaths(paths);
}

void GameApplication::didEnterBackground() {
    Director::shared().stopFrames();
    Audio::current().pauseMusic();
    Audio::current().pauseAllEffects();
    // The system may end a background process without another call, so the save cannot wait.
    DataSource::saveDataSource();
    MVLocalNotification::cancelAllNotifications();
}

void GameApplication::willEnterForeground() {
    Director::shared().startFrames();
    Audio::current().resumeMusic();
    Audio::current().resumeAllEffects();
}

void GameApplication::scheduleLocalNotifications() { MVLocalNotification::cancelAllNotifications(); }
