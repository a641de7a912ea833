/*
 * Checks calls into Java at their edges: methods Java does not answer, null paths, calls meant to
 * happen once, and a date turned into a delay. The stage's Java side records what reaches it, so
 * the tests can count calls and read their arguments.
 */
#include "platform/java/JavaCalls.h"

#include "platform/MVGameCommon.h"
#include "platform/MVLocalNotification.h"
#include "platform/ads/MVAdController.h"
#include "support/Stage.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

TEST(JavaCalls, MissingMethodsAnswerTheirDefaults) {
    Stage stage;
    EXPECT_EQ(MVGameCommon::getChannel(), 21);
    EXPECT_TRUE(MVGameCommon::isSoundEffectAvailable());
    EXPECT_FALSE(MVAdController::showVideoAd());
    EXPECT_EQ(MVGameCommon::getAppVersion(), "");
    EXPECT_EQ(MVJniGetImageAlbumFolderPath(), std::nullopt);
}

TEST(JavaCalls, NullPathsAndRepeatedOneOffsNeverCross) {
    Stage stage;
    // Java would answer true, so a false result shows that the null path was caught before the
    // call.
    stage.java.answer("keyedArchiverCopyFile", true);
    EXPECT_FALSE(MVJniKeyedArchiverCopyFile(nullptr, "to"));
    EXPECT_FALSE(MVJniKeyedArchiverCopyFile("from", nullptr));

    for (int i = 0; i < 2; ++i) {
        MVAdController::initializeAds();
        MVJniShowTapjoyPointWall();
        MVJniShowTapjoyVideoAd();
        MVJniShowLiMeiPointWall();
    }
    for (const char* method :
         {"initializeAds", "showTapjoyPointsWall", "showTapjoyVideoAd", "showLiMeiPointWall"})
        EXPECT_EQ(stage.java.count(method), 1) << method;
}

TEST(LocalNotification, ADateBecomesSecondsFromNowEvenFromTheEndOfALongerMonth) {
    constexpr double kNoonOn31March2026 = 1774958400;
    Stage stage({.date = kNoonOn31March2026});
    // Noon on 31 March to 12:01:30 on 1 April is a day and 90 seconds. Changing only the month of
    // today's date would give 31 April, which rolls over into May.
    MVLocalNotification::scheduleNotification({2026, 4, 1, 12, 1, 30}, NotificationRepeatNone, "Come back");
    EXPECT_THAT(stage.java.callsTo("scheduleLocalNotification").at(0).arguments,
                ElementsAre(VariantWith<double>(86400 + 90), VariantWith<std::string>("Come back")));
}

}  // namespace
