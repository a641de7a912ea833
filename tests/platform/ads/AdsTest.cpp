/*
 * Exercises the ad classes: how much of the game a banner covers, when a screen's ad hooks run,
 * how priority strings are read and what a point wall unit saves. The banner tests report through
 * static functions of MVAdController while a Stage supplies the Java side's answers. The other
 * tests only parse or encode and need no stage.
 */
#include "foundation/coding/MVCoder.h"
#include "platform/ads/MVAdController.h"
#include "platform/ads/MVAdLayer.h"
#include "platform/ads/MVInterstitialAdPriority.h"
#include "platform/ads/MVPointWallUnit.h"
#include "platform/ads/MVVideoAdPriority.h"
#include "support/ScriptedAds.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

TEST(Banner, OnlyWhatCoversTheGameCounts) {
    Stage stage;
    // Twice the design size, between bars of 100 pixels.
    Director::shared().view().frameSize = {960, 1800};
    stage.java.answer("isDisplayingBannerAd", true);
    // At scale 2 the game fills pixels 100 to 1700. A banner 80 pixels high at y 60 reaches 140,
    // so 40 pixels or 20 units cover the game; at 1680 only 20 pixels or 10 units do.
    for (const auto& [y, visible] : {std::pair{0.f, 0.f}, {60, 20}, {500, 40}, {1680, 10}, {1720, 0}}) {
        MVAdController::setBannerAdHeightInternal(y, 80);
        EXPECT_FLOAT_EQ(bannerHeight(), visible) << y;
    }

    // Here the banner would cover 40 units, so the zero can only come from Java saying that none
    // is displayed.
    MVAdController::setBannerAdHeightInternal(500, 80);
    stage.java.answer("isDisplayingBannerAd", false);
    EXPECT_EQ(bannerHeight(), 0);
}

TEST(Banner, AScreensHooksAlternateWhileItIsOnTheStage) {
    struct Screen : MVAdLayer {
        void willChangeToAdUI() override { layouts += "ad "; }
        void willChangeToNormalUI() override { layouts += "normal "; }
        std::string layouts;
    };
    Stage stage;
    ScriptedAds ads(stage);
    ads.showBanner();
    const RefPtr<Screen> screen = stage.add(make<Screen>());
    EXPECT_EQ(screen->layouts, "ad ");

    // The screen is already laid out for ads, so a repeated notice must not run the hook again;
    // the same holds after hiding.
    MVAdController::postWillShowBannerAdNotification();
    ads.hideBanner();
    MVAdController::postWillDismissBannerAdNotification();
    screen->removeFromParent();
    ads.showBanner();
    EXPECT_EQ(screen->layouts, "ad normal ");
}

TEST(AdPriorities, LaterRowsWinAndANetworkStaysOff) {
    // Rows are network and priority. The later 1-3 beats 1-9, and the bare dash is passed over.
    const auto* interstitial = MVInterstitialAdPriority::create("1-9_2-5_-_3-7_1-3");
    EXPECT_EQ(interstitial->getAdmobPriority(), 3);
    EXPECT_EQ(interstitial->getFacebookPriority(), 5);

    // The first string adds play times as a third number, 0 if left out as in 7-2. In the second,
    // 6-0 switches a network off and the later 6-1 does not bring it back.
    const auto* video = MVVideoAdPriority::create("5-1-3_7-2_4-9-9", "6-0_6-1_2_7-1");
    EXPECT_THAT((std::array{video->getAdmobPriority(), video->getAdmobPlayTimes(), video->getUnityPriority(),
                            video->getUnityPlayTimes(), video->getVunglePriority()}),
                ElementsAre(1, 3, 2, 0, 0));
    EXPECT_THAT((std::array{video->getIsAdmobEnable(), video->getIsFacebookEnable(),
                            video->getIsVungleEnable(), video->getIsUnityEnable()}),
                ElementsAre(true, false, false, true));
    EXPECT_TRUE(MVVideoAdPriority::create(nullptr, nullptr)->getIsFacebookEnable());
}

TEST(PointWallUnit, SavesOnlyTheTextsItHas) {
    MVPointWallUnit* unit = MVPointWallUnit::create();
    unit->setAppNameZh("猫");
    unit->setPoints(2.5f);
    MVCoder* coder = MVCoder::create();
    unit->encodeWithCoder(coder);
    // The two entries are the name and the points; texts that were never set write no key.
    EXPECT_EQ(coder->getEncodeDic()->size(), 2u);
    EXPECT_EQ(coder->decodeTextForKey("appNameZh", ""), "猫");

    const auto* loaded = MVCoder::restore<MVPointWallUnit>(coder);
    EXPECT_EQ(loaded->getAppNameZh(), "猫");
    EXPECT_EQ(loaded->getPoints(), 2.5f);
}

}  // namespace
