// The bridge inside a real virtual machine that checks every use of JNI.

#include <jni.h>

#include <thread>

#include "foundation/AppConfig.h"
#include "foundation/language/MVLocalizedString.h"
#include "foundation/values/MVNumber.h"
#include "platform/ads/MVPointWallHandler.h"
#include "platform/java/JavaCalls.h"
#include "support/Game.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

constexpr const char* kProbe = "com/morvekstudio/zundra/Probe";
// The Java side keeps a call as text, the method name and then its arguments in brackets, as
// "showAlert[a, b, c]". For some classes the class name stands in front, as in
// "Zundra.openUrl[a]".
constexpr JavaMethod<std::string()> takeLastCall{kProbe, "takeLastCall"};
// Runs the getter named as "Class.method" and hands its answer back as text, so that one matcher
// can judge getters of different types.
constexpr JavaMethod<std::string(JavaText)> ask{kProbe, "ask"};

/// The machine prints its warnings, and CTest fails a test that prints one.
struct Jvm : Test {
    // JNI does not support a second machine in one process, even after the first is destroyed, so
    // each test of this fixture needs a process of its own. When an ASSERT fails here, GoogleTest
    // skips the test body but still runs TearDown.
    void SetUp() override {
        // JavaVMOption takes a plain char*, so the options are built as std::string, whose data()
        // is writable, and have to live until the machine is created. ZUNDRA_JAVA_CLASSES must be
        // a string literal to join its neighbours.
        std::string classPath = "-Djava.class.path=" ZUNDRA_JAVA_CLASSES "/launcher";
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath.data(), nullptr}, {checks.data(), nullptr}};
        // JNI_FALSE makes creation fail on an option that the machine does not know, so the checks
        // cannot be dropped silently.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

        // With no Java caller on the stack, FindClass goes through the system class loader, which
        // is why the launcher's folder has to be on the class path. The folder of the app's
        // classes is handed to launch instead.
        jclass launcher = env->FindClass("Launcher");
        env->CallStaticVoidMethod(
            launcher, env->GetStaticMethodID(launcher, "launch", "(Ljava/lang/String;Ljava/lang/String;)V"),
            env->NewStringUTF(ZUNDRA_JAVA_CLASSES "/app/"),
            env->NewStringUTF((buildFolder() + "libzundra.so").c_str()));
        // A Java exception does not unwind C++ code: one thrown by launch stays pending until
        // somebody asks for it.
        ASSERT_FALSE(env->ExceptionCheck());
    }
    void TearDown() override {
        // env is still null when no machine was created.
        if (!env) return;
        // An exception still pending here was left behind by a call in the test.
        EXPECT_FALSE(env->ExceptionCheck());
        // Left running, the machine's checker would read its own tables while the process frees them.
        EXPECT_EQ(vm->DestroyJavaVM(), JNI_OK);
    }

    // Built before SetUp and destroyed after TearDown, so it outlives the machine.
    Stage stage;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

// The comma operator makes the call first and drops its result, so this serves void calls too, and
// then compares the text that the call left. The inner parentheses keep the macro from taking the
// comma as the end of an argument.
#define EXPECT_REACHES(call, method) EXPECT_EQ((call, takeLastCall()), method)
// The answer is compared first, because evaluating the call is what leaves the text for
// takeLastCall. This expands to two statements, so under an if or a loop it needs braces.
#define EXPECT_ANSWERS(call, method, answer) \
    EXPECT_EQ(call, answer);                 \
    EXPECT_EQ(takeLastCall(), method)

TEST_F(Jvm, EveryCallReachesItsMethod) {
    // Has to be set before the support mail is opened below, where it arrives as the first
    // argument.
    AppConfig::set("supportAddress", "help@example.org");
    // The keys go in as z and then y to pin their order: the event below expects "[z, y], [1, 2]",
    // where sorting by key would give "[y, z], [2, 1]".
    Dictionary attributes;
    attributes.set("z", String::create("1"));
    attributes.set("y", String::create("2"));

    EXPECT_REACHES(MVJniInitializedAds(), "initializeAds[]");
    EXPECT_REACHES(MVJniShowBannerAd(), "showBannerAd[]");
    EXPECT_REACHES(MVJniShowBannerAdOnBottom(), "showBannerAdOnBottom[]");
    EXPECT_REACHES(MVJniShowBannerAdPositionY(1.5f), "showBannerAd[1.5]");
    EXPECT_REACHES(MVJniShowBannerAdPositionXY(1.5f, 2.5f), "showBannerAd[1.5, 2.5]");
    EXPECT_REACHES(MVJniDismissBannerAd(), "dismissBannerAd[]");
    EXPECT_ANSWERS(MVJniIsDisplayingBannerAd(), "isDisplayingBannerAd[]", true);
    EXPECT_ANSWERS(MVJniIsInterstitialAdAvailable(), "isInterstitialAdAvailable[]", true);
    // JNI finds a method by its exact name, so this spelling has to match the one on the Java
    // side.
    EXPECT_REACHES(MVJniInitInterstitialAd(), "initInterstitalAd[]");
    EXPECT_REACHES(MVJniPrepareInterstitialAd(), "prepareInterstitialAd[]");
    EXPECT_REACHES(MVJniPrepareInterstitialLevelBeginAd(), "prepareInterstitialLevelBeginAd[]");
    EXPECT_ANSWERS(MVJniIsInterstitialLevelBeginAvailabel(), "isInterstitialLevelBeginAvailabel[]", true);
    EXPECT_ANSWERS(MVJniShowInterstitialAd(), "showInterstitialAd[]", true);
    EXPECT_ANSWERS(MVJniShowInterstitialLevelBeginAd(), "showInterstitialLevelBeginAd[]", true);
    EXPECT_REACHES(MVJniPrepareVideos(), "prepareVideoAds[]");
    EXPECT_ANSWERS(MVJniIsVideoAdAvailable(), "isVideoAdAvailable[]", true);
    EXPECT_ANSWERS(MVJniShowVideoAd(), "showVideoAd[]", true);
    EXPECT_REACHES(MVJniSetVideoAdsSoundEnable(true), "setVideoAdsSoundEnable[true]");
    EXPECT_ANSWERS(MVJniGetAppName(), "getAppName[]", "Zundra");
    EXPECT_ANSWERS(MVJniGetAppVersion(), "getAppVersion[]", "2.5");
    EXPECT_ANSWERS(MVJniGetAppPackageName(), "getAppPackageName[]", "text");
    EXPECT_ANSWERS(MVJniGetChannel(), "Zundra.getChannel[]", 7);
    EXPECT_REACHES(MVJniShowMoreGamesPage(), "showMoreGamesPage[]");
    // The caller passes nothing; the native side supplies the message and both captions.
    EXPECT_REACHES(MVJniShowRateAlert(),
                   "showAlertRate[Enjoying the game? Please take a moment to rate it., Rate, Later]");
    EXPECT_REACHES(MVJniOpenRateUrl(), "openRateUrl[]");
    EXPECT_REACHES(MVJniOpenRateUrlNormal(), "openRateUrlNormal[]");
    EXPECT_REACHES(MVJniOpenSupportMail(),
                   "openSupportMail[help@example.org, Zundra V2.5 Support, Please describe your problem or "
                   "idea:, Send]");
    EXPECT_REACHES(MVJniShowAlert("a", "b", "c"), "showAlert[a, b, c]");
    EXPECT_REACHES(MVJniGameExit(), "gameExit[]");
    EXPECT_ANSWERS(MVJniIsInstalledApp("a"), "isInstalledApp[a]", true);
    EXPECT_REACHES(MVJniOpenAppStore("a"), "Zundra.openAppStore[a]");
    EXPECT_REACHES(MVJniOpenUrl("a"), "Zundra.openUrl[a]");
    EXPECT_ANSWERS(MVJniIsTraditionalChineseLanguage(), "isTraditionalChineseLanguage[]", true);
    EXPECT_ANSWERS(MVJniIsInitiativeInviteRateUs(), "isInitiativeInviteRateUs[]", true);
    // The one bool answer here that is expected to be false, so a bridge that turned every answer
    // into true would fail.
    EXPECT_ANSWERS(MVJniCheckSoundEffectAvailable(), "checkSoundEffectAvailable[]", false);
    EXPECT_ANSWERS(MVJniIsGDPRCountry(), "isGDPRCountry[]", true);
    EXPECT_REACHES(MVJniOpenGDPRTermsOfServicesURL(), "openGDPRTermsOfServicesUrl[]");
    EXPECT_REACHES(MVJniOpenGDPRPrivacyPolicyURL(), "openGDPRPrivacyPolicyUrl[]");
    EXPECT_REACHES(MVJniSendGDPRResult(true), "sendGDPRResult[true]");
    EXPECT_ANSWERS(MVJniIsPrivacyOptionsRequired(), "isPrivacyOptionsRequired[]", true);
    EXPECT_REACHES(MVJniShowPrivacyOptionsForm(), "showPrivacyOptionsForm[]");
    EXPECT_REACHES(MVJniCancelAllLocalNotifications(), "cancelAllLocalNotifications[]");
    EXPECT_REACHES(MVJniScheduleLocalNotification(0.25, "b"), "scheduleLocalNotification[0.25, b]");
    EXPECT_ANSWERS(MVJniKeyedArchiverCopyFile("a", "b"), "keyedArchiverCopyFile[a, b]", true);
    EXPECT_REACHES(MVJniDeleteFile("a"), "deleteFile[a]");
    EXPECT_ANSWERS(MVJniGetImageAlbumFolderPath(), "getImageAlbumFolderPath[]", "text");
    EXPECT_REACHES(MVJniShowWaitingScreen("a"), "showWaitingScreen[a]");
    EXPECT_REACHES(MVJniDismissWaitingScreen(), "dismissWaitingScreen[]");
    EXPECT_REACHES(MVJniDidSaveImageToAlbum("a"), "didSaveImageToAlbum[a]");
    EXPECT_REACHES(MVJniSaveImageToAlbumFailed("a"), "saveImageToAlbumFailed[a]");
    EXPECT_REACHES(MVJniUmengReportEvent("a"), "umengReportEvent[a]");
    EXPECT_REACHES(MVJniInitYouMiWall(), "initYouMiWall[]");
    EXPECT_REACHES(MVJniShowYouMiWall(), "showYouMiWall[]");
    EXPECT_REACHES(MVJniInitTapjoy(), "initTapjoy[]");
    EXPECT_REACHES(MVJniShowTapjoyPointWall(), "showTapjoyPointsWall[]");
    EXPECT_REACHES(MVJniShowTapjoyVideoAd(), "showTapjoyVideoAd[]");
    EXPECT_REACHES(MVJniInitLiMei(), "initLiMei[]");
    EXPECT_REACHES(MVJniShowLiMeiPointWall(), "showLiMeiPointWall[]");
    EXPECT_REACHES(MVJniInitWapsAd(), "initWapsAd[]");
    EXPECT_REACHES(MVJniShowWapsWall(), "showWapsWall[]");
    EXPECT_REACHES(setupThirdSDK(), "Zundra.setupThirdSDKStatic[]");
    EXPECT_REACHES(sendBannerAdRequest(), "Zundra.sendBannerAdRequestStatic[]");
    EXPECT_REACHES(showFreeMagicFishWall(), "Zundra.showFreeFishWallStatic[]");
    EXPECT_ANSWERS(MVJniFirebaseHelperRemoteConfigForKey("a"),
                   "MVFirebaseHelper.getBooleanFirebaseRemoteConfig[a]", true);
    EXPECT_REACHES(MVFirebaseEvents("a"), "MVFirebaseHelper.events[a]");
    EXPECT_REACHES(MVJniFirebasePostScore(1, 2), "MVFirebaseHelper.firebasePostScore[1, 2]");
    EXPECT_REACHES(MVJniFirebasePurchasedLevel(1), "MVFirebaseHelper.firebasePurchasedLevel[1]");
    EXPECT_REACHES(MVJniFirebaseEarnVirtualCurrency("a", 2), "MVFirebaseHelper.earnVirtualCurrency[a, 2]");
    EXPECT_REACHES(MVFirebaseSpendVirtualCurrency("a", 2), "MVFirebaseHelper.spendVirtualCurrency[a, 2]");
    EXPECT_REACHES(MVFirebaseLevelStart("a"), "MVFirebaseHelper.levelStart[a]");
    EXPECT_REACHES(MVFirebaseLevelEnd("a", 2), "MVFirebaseHelper.levelEnd[a, 2]");
    EXPECT_REACHES(MVFirebaseSelectContent("a", "b"), "MVFirebaseHelper.selectContent[a, b]");
    EXPECT_REACHES(MVUmengBeginLogPageView("a"), "MVJniUmengHelper.beginLogPageView[a]");
    EXPECT_REACHES(MVUmengEndLogPageView("a"), "MVJniUmengHelper.endLogPageView[a]");
    // This call and the two after it reach methods that share the name event. JNI tells them apart
    // by signature alone, so the argument types decide which one runs.
    EXPECT_REACHES(MVUmengEvent("a"), "MVJniUmengHelper.event[a]");
    EXPECT_REACHES(MVUmengEventLabel("a", "b"), "MVJniUmengHelper.event[a, b]");
    EXPECT_REACHES(MVUmengEventAttributes("a", &attributes), "MVJniUmengHelper.event[a, [z, y], [1, 2]]");
    EXPECT_REACHES(MVUmengBeginEvent("a"), "MVJniUmengHelper.beginEvent[a]");
    EXPECT_REACHES(MVUmengEndEvent("a"), "MVJniUmengHelper.endEvent[a]");
    EXPECT_REACHES(MVUmengBeginEventLabel("a", "b"), "MVJniUmengHelper.beginEvent[a, b]");
    EXPECT_REACHES(MVUmengEndEventLabel("a", "b"), "MVJniUmengHelper.endEvent[a, b]");
    EXPECT_REACHES(MVUmengUpdateOnlineConfig(), "MVJniUmengHelper.updateOnlineConfig[]");
    EXPECT_ANSWERS(MVUmengGetConfigParams("a"), "MVJniUmengHelper.getConfigParams[a]", "text");
}

// The third value of a JavaMethod is its answer when the call fails. The cases are a missing
// class, a missing method, a method whose return type does not fit, since nullText gives text and
// not an int, and one named fail. 21 differs from the 7 that the real getChannel answers.
TEST_F(Jvm, WhatIsMissingOrThrowsGivesItsDefault) {
    for (const JavaMethod<int()> method : {JavaMethod<int()>{"no/such/Class", "getChannel", 21},
                                           {kProbe, "noSuchMethod", 21},
                                           {kProbe, "nullText", 21},
                                           {kProbe, "fail", 21}}) {
        EXPECT_EQ(method(), 21);
        // A failed lookup or a throwing method leaves an exception pending, and most JNI functions
        // may not be called until it is cleared.
        EXPECT_FALSE(env->ExceptionCheck());
    }
}

TEST_F(Jvm, AwkwardAndNullStringsCrossBothWays) {
    constexpr JavaMethod<std::string(JavaText)> codePoints{kProbe, "codePoints"};
    // The cat face lies beyond U+FFFF: Java holds it as the pair d83d de3a, and JNI's own modified
    // UTF-8 would spell it in six bytes where UTF-8 takes four. Getting 1f63a back shows that the
    // bridge converts between the two forms.
    EXPECT_EQ(codePoints("é猫😺"), "e9 732b 1f63a");
    // The byte ff cannot occur in UTF-8, so it becomes the replacement character U+FFFD and the
    // text before it survives.
    EXPECT_EQ(codePoints("a\xff"), "61 fffd");
    // A null pointer arrives as empty text, not as the word null.
    EXPECT_REACHES(MVJniOpenUrl(nullptr), "Zundra.openUrl[]");
    // The zero character in the middle has to survive, so the expected value is joined as a
    // std::string; a C string would end after the cat face. The extra parentheses hide the comma
    // inside the braces from the macro.
    EXPECT_EQ((JavaMethod<std::string()>{kProbe, "awkwardText"}()), std::string("é猫😺") + '\0' + "\uFFFD");
    EXPECT_EQ((JavaMethod<OptionalText()>{kProbe, "nullText"}()), "");

    // The flag picks the table: false looks the key up among the localized strings, true among the
    // game texts. An unknown or null key gives empty text.
    constexpr JavaMethod<OptionalText(JavaText, bool)> localized{kProbe, "localized"};
    MVLanguageHelper::setCurrentLanguage(LanguageRussian);
    EXPECT_EQ(localized("Rate", false), "Оценить");
    EXPECT_EQ(localized("StartNewGame", true), gameText("StartNewGame"));
    EXPECT_EQ(localized("нет такого", false), "");
    EXPECT_EQ(localized(nullptr, false), "");
}

// Local references are freed when a native method returns to Java, but a thread started in C++ has
// no such return, so the bridge has to drop them itself.
TEST_F(Jvm, ANativeThreadKeepsNoReferences) {
    std::thread([] {
        constexpr JavaMethod<std::string(JavaText, JavaTexts)> track{kProbe, "track"};
        // Each round passes a text and an array of 100 more, so references that were kept would
        // number over 10,000 by the end.
        for (int i = 0; i < 100; ++i) EXPECT_EQ(track("text", JavaTexts(100, "item")), "text");
        // Has to run on this same thread before it ends, because detaching would free whatever was
        // left. The default of -1 keeps a failed call from passing as zero survivors.
        EXPECT_EQ((JavaMethod<int()>{kProbe, "countSurvivors", -1}()), 0);
    }).join();
}

// Java reports come in on a thread of its own, while game state belongs to the main thread. The
// test checks that nothing has changed when the reports are made, and that one step of the stage
// then delivers them all in order.
TEST_F(Jvm, ReportsFromAJavaThreadWaitForTheMainThread) {
    const std::vector<std::string> names{
        "WillShowBannerAd",  "WillDismissBannerAd", "VideoAdsDidShow",
        "VideoAdsCompleted", "VideoAdsPlayFailed",  "VideoAdsDidDismiss",
        "VideoAdsDidCache",  "DidReceiveAd",        "DidReceivePointsFromWall"};
    std::vector<std::string> heard;
    int points = 0;
    for (const std::string& name : names) {
        // The name is captured by copy, since the loop moves on, while heard and points are shared
        // by reference and so must outlive the last notification.
        stage.scene()->observe("kNotification" + name, [&, name](engine::Ref* object) {
            heard.push_back(name);
            // The cast gives null for a notification without a number, so points changes only when
            // one is carried.
            if (const auto* number = dynamic_cast<MVNumber*>(object)) points = number->intValue();
        });
    }

    ASSERT_TRUE((JavaMethod<bool()>{kProbe, "reportEverything"}()));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(MVAdController::getBannerAdHeight(), 0);
    // Not even the data source may come into being before the main thread takes its turn.
    EXPECT_FALSE(DataSource::existingDataSource());

    // Starts above zero so that the reset shows: the rating report takes the count from 4 to 0 and
    // moves the next request 10 plays on.
    appInfo().setPlayGameTimes(4);
    const int playsBeforeRating = appInfo().getShowRatePlayTimes();
    stage.step();
    // Comparing whole lists also catches a report that is lost, doubled or out of order.
    EXPECT_EQ(heard, names);
    EXPECT_EQ(points, 25);
    EXPECT_EQ(MVAdController::getBannerAdHeight(), 50);
    EXPECT_EQ(appInfo().getShowRatePlayTimes(), playsBeforeRating + 10);
    EXPECT_EQ(appInfo().getPlayGameTimes(), 0);
    EXPECT_TRUE(appInfo().getDidRate());
    EXPECT_EQ(profile().getLeaderboardHighScore(), 1234.5);
}

// Checks the shape of each answer instead of its value, so an ID can be replaced by another of the
// same form without touching the test.
TEST_F(Jvm, GettersAnswerInTheirForms) {
    const std::string unit = "ca-app-pub-[0-9]{16}/[0-9]{10}";
    const std::pair<std::string, std::vector<const char*>> forms[] = {
        {"ca-app-pub-[0-9]{16}~[0-9]{10}", {"getAdmobDefaultAppID"}},
        {unit,
         {"getAdmobDefaultBannerID", "getAdmobDefaultInterstitialID", "getAdmobDefaultInterstitialIDSuccess",
          "getDefaultAdmobVideoID"}},
        {"[a-z0-9]{10}",
         {"getHMSAdsBannerID", "getHMSAdsInterstitialID", "getHMSAdsInterstitialIDSuccess",
          "getHMSAdsRewardVideoID"}},
        {"[0-9]{15}_[0-9]{15}",
         {"getFacebookBannerID", "getFacebookInterstitialID", "getFacebookRewardedVideoID"}},
        {"[0-9a-f]{24}", {"getVungleAppID"}},
        {"[A-Z]{7}[0-9]{5}", {"getVunglePlacementID"}},
        {"[0-9]{7}", {"getUnityAppID"}},
        {"[A-Za-z0-9]{22}", {"getAppsFlyerDEVKEY"}},
        {"true", {"getAppsFlyerEnable", "isVungleEnable", "isFacebookAdEnable", "isVideoAdsSoundEnable"}},
        {"1", {"getCurrentLanguage"}},
    };
    // MatchesRegex has to match the whole text, so an answer with one character too many fails as
    // well.
    for (const auto& [form, getters] : forms) {
        for (const char* getter : getters)
            EXPECT_THAT(ask(std::string("MVJniHelper.") + getter), MatchesRegex(form)) << getter;
    }
    for (const char* getter : {"MVJniUmengHelper.getUmengAppID", "MVJniUmengHelper.getUmengAppIDHMS"})
        EXPECT_THAT(ask(getter), MatchesRegex("[0-9a-f]{24}"));

    // The getters answered without creating the data source, and the sound getter said "true" even
    // so. Once the setting is stored, its answer follows the setting.
    EXPECT_FALSE(DataSource::existingDataSource());
    appSetting().setIsSoundEffect(false);
    EXPECT_EQ(ask("MVJniHelper.isVideoAdsSoundEnable"), "false");
}

}  // namespace
