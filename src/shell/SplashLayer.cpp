/*
 * Shows the launch picture, waits a moment, then does the start-up work in one go and replaces
 * itself with the main menu. The wait starts only when the scene has fully entered, so init has
 * nothing to do but place the picture.
 */
#include "shell/SplashLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/main/MainMenuLayer.h"
#include "platform/MVGameCommon.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"

using namespace engine;
using namespace morvek;

bool SplashLayer::init() {
    if (Sprite* picture = place(Sprite::create(getSplashTextureFile()), center())) {
        // The larger ratio makes the picture cover the layer and overhang on the other axis:
        // 768x1280 on a 768x1536 layer gives max(1, 1.2) = 1.2.
        picture->setScale(std::max(width() / picture->width(), height() / picture->height()));
        // Never shown again, so the texture may go with the sprite.
        TextureCache::remove(getSplashTextureFile());
    }
    return true;
}

void SplashLayer::onEnterFinished() {
    Layer::onEnterFinished();
    // The wait gets the picture onto the screen before the loading holds the frames up.
    scheduleOnce("loadAndEnterGame", 0.1f, [this] { loadAndEnterGame(); });
}

void SplashLayer::loadAndEnterGame() {
    DataSource::sharedDataSource()->requestOnlineConfig();

    if (profile().canChangeStateShowSpecialScale()) profile().setSpecialScaleTimes();
    if (appInfo().getIsFirstLaunch()) MVFirebaseHelper::firebaseEvents("MVNewUser");

    if (!MVGameCommon::isSoundEffectAvailable()) {
        appSetting().setIsSoundOn(false);
        appSetting().setIsSoundEffect(false);
    }
    GameSound::sharedGameSound()->preloadEffectOnEnterGame();
    MVAdController::initializeAds();

    Director::shared().replaceScene(MainMenuLayer::scene(false), 0.3f);
}
