/*
 * Declares the bridge to Java as constexpr objects that are called like functions. Each one joins
 * a C++ signature to a class and a method name, and JNI needs all of these to match the Java side.
 * The compiler cannot check the strings, so a wrong name or parameter type shows only at run time.
 * Calls that need preparation are ordinary functions instead, and the leaderboard calls at the end
 * are empty stand-alone functions.
 */
#pragma once

#include "engine/core/Values.h"
#include "platform/java/JavaMethod.h"

// Every static method of the Java side that the library may call. Any thread may call them.
// The method names are the Java side's own, misspellings included.
namespace morvek {

// JNI writes class names with slashes in place of dots. These strings must follow any move or
// renaming of the Java classes, and a shrinker such as R8 has to be told to keep the classes and
// methods, since it cannot see calls made by name.
inline constexpr const char* kActivityClass = "com/morvekstudio/zundra/Zundra";
inline constexpr const char* kJniHelperClass = "com/morvekstudio/zundra/MVJniHelper";
inline constexpr const char* kFirebaseClass = "com/morvekstudio/zundra/MVFirebaseHelper";
inline constexpr const char* kUmengClass = "com/morvekstudio/zundra/MVJniUmengHelper";

// clang-format off

// Banners
constexpr JavaMethod<void()> MVJniInitializedAds{kJniHelperClass, "initializeAds"};
constexpr JavaMethod<void()> MVJniShowBannerAd{kJniHelperClass, "showBannerAd"};
constexpr JavaMethod<void()> MVJniShowBannerAdOnBottom{kJniHelperClass, "showBannerAdOnBottom"};
// Shares its Java name with MVJniShowBannerAd. The parameters choose the overload: none, one float
// or two, so changing a type here looks for a different method.
constexpr JavaMethod<void(float)> MVJniShowBannerAdPositionY{kJniHelperClass, "showBannerAd"};
constexpr JavaMethod<void(float, float)> MVJniShowBannerAdPositionXY{kJniHelperClass, "showBannerAd"};
constexpr JavaMethod<void()> MVJniDismissBannerAd{kJniHelperClass, "dismissBannerAd"};
constexpr JavaMethod<bool()> MVJniIsDisplayingBannerAd{kJniHelperClass, "isDisplayingBannerAd"};
// This one and the next live in the activity class, not in the helper class, so moving them means
// changing the class constant too.
constexpr JavaMethod<void()> sendBannerAdRequest{kActivityClass, "sendBannerAdRequestStatic"};
constexpr JavaMethod<void()> setupThirdSDK{kActivityClass, "setupThirdSDKStatic"};

// Interstitials
constexpr JavaMethod<void()> MVJniInitInterstitialAd{kJniHelperClass, "initInterstitalAd"};
constexpr JavaMethod<void()> MVJniPrepareInterstitialAd{kJniHelperClass, "prepareInterstitialAd"};
constexpr JavaMethod<bool()> MVJniIsInterstitialAdAvailable{kJniHelperClass, "isInterstitialAdAvailable"};
constexpr JavaMethod<bool()> MVJniShowInterstitialAd{kJniHelperClass, "showInterstitialAd"};
// A separate set of prepare, ask and show calls for the start of a level. Pair each show call with
// the availability check of its own set.
constexpr JavaMethod<void()> MVJniPrepareInterstitialLevelBeginAd{kJniHelperClass, "prepareInterstitialLevelBeginAd"};
// The misspelling is in both names. The C++ one can be changed along with its callers, but the
// string must stay equal to the Java method's name.
constexpr JavaMethod<bool()> MVJniIsInterstitialLevelBeginAvailabel{kJniHelperClass, "isInterstitialLevelBeginAvailabel"};
constexpr JavaMethod<bool()> MVJniShowInterstitialLevelBeginAd{kJniHelperClass, "showInterstitialLevelBeginAd"};

// Rewarded videos
constexpr JavaMethod<void()> MVJniPrepareVideos{kJniHelperClass, "prepareVideoAds"};
constexpr JavaMethod<bool()> MVJniIsVideoAdAvailable{kJniHelperClass, "isVideoAdAvailable"};
constexpr JavaMethod<bool()> MVJniShowVideoAd{kJniHelperClass, "showVideoAd"};
constexpr JavaMethod<void(bool)> MVJniSetVideoAdsSoundEnable{kJniHelperClass, "setVideoAdsSoundEnable"};
// The body is empty, so this call never reaches Java. MVJniPrepareVideos is the one that does.
inline void MVJniInitVideoAds() {}

// Offer walls
constexpr JavaMethod<void()> showFreeMagicFishWall{kActivityClass, "showFreeFishWallStatic"};
constexpr JavaMethod<void()> MVJniInitYouMiWall{kJniHelperClass, "initYouMiWall"};
constexpr JavaMethod<void()> MVJniShowYouMiWall{kJniHelperClass, "showYouMiWall"};
constexpr JavaMethod<void()> MVJniInitWapsAd{kJniHelperClass, "initWapsAd"};
constexpr JavaMethod<void()> MVJniShowWapsWall{kJniHelperClass, "showWapsWall"};
constexpr JavaMethod<void()> MVJniInitTapjoy{kJniHelperClass, "initTapjoy"};
constexpr JavaMethod<void()> MVJniInitLiMei{kJniHelperClass, "initLiMei"};
// Each of these three reaches the Java side once in a process.
void MVJniShowTapjoyPointWall();
// Has its own flag, so an earlier MVJniShowTapjoyPointWall does not use up this call.
void MVJniShowTapjoyVideoAd();
void MVJniShowLiMeiPointWall();

// The application and the device
constexpr JavaMethod<std::string()> MVJniGetAppName{kJniHelperClass, "getAppName"};
// MVJniOpenSupportMail writes a "V" before this text, so a version that began with one would show
// it twice.
constexpr JavaMethod<std::string()> MVJniGetAppVersion{kJniHelperClass, "getAppVersion"};
constexpr JavaMethod<std::string()> MVJniGetAppPackageName{kJniHelperClass, "getAppPackageName"};
constexpr JavaMethod<int()> MVJniGetChannel{kActivityClass, "getChannel", 21};
constexpr JavaMethod<bool()> MVJniIsTraditionalChineseLanguage{kJniHelperClass, "isTraditionalChineseLanguage"};
constexpr JavaMethod<bool()> MVJniCheckSoundEffectAvailable{kJniHelperClass, "checkSoundEffectAvailable", true};
constexpr JavaMethod<bool(JavaText)> MVJniIsInstalledApp{kJniHelperClass, "isInstalledApp"};
constexpr JavaMethod<void()> MVJniGameExit{kJniHelperClass, "gameExit"};

// Pages and dialogs
constexpr JavaMethod<void()> MVJniShowMoreGamesPage{kJniHelperClass, "showMoreGamesPage"};
constexpr JavaMethod<void()> MVJniOpenRateUrl{kJniHelperClass, "openRateUrl"};
constexpr JavaMethod<void()> MVJniOpenRateUrlNormal{kJniHelperClass, "openRateUrlNormal"};
constexpr JavaMethod<bool()> MVJniIsInitiativeInviteRateUs{kJniHelperClass, "isInitiativeInviteRateUs"};
constexpr JavaMethod<void(JavaText)> MVJniOpenAppStore{kActivityClass, "openAppStore"};
constexpr JavaMethod<void(JavaText)> MVJniOpenUrl{kActivityClass, "openUrl"};
// The caller supplies all three texts ready to show, whereas MVJniShowRateAlert looks up its own
// by key.
constexpr JavaMethod<void(JavaText, JavaText, JavaText)> MVJniShowAlert{kJniHelperClass, "showAlert"};
// Showing and dismissing are separate calls with no guard object to join them, so a caller has to
// think of its early returns and failures as well.
constexpr JavaMethod<void(JavaText)> MVJniShowWaitingScreen{kJniHelperClass, "showWaitingScreen"};
constexpr JavaMethod<void()> MVJniDismissWaitingScreen{kJniHelperClass, "dismissWaitingScreen"};
void MVJniShowRateAlert();
void MVJniOpenSupportMail();

// Consent
constexpr JavaMethod<bool()> MVJniIsGDPRCountry{kJniHelperClass, "isGDPRCountry"};
// The C++ name ends in URL and the Java name in Url. JNI compares names exactly, case included.
constexpr JavaMethod<void()> MVJniOpenGDPRTermsOfServicesURL{kJniHelperClass, "openGDPRTermsOfServicesUrl"};
constexpr JavaMethod<void()> MVJniOpenGDPRPrivacyPolicyURL{kJniHelperClass, "openGDPRPrivacyPolicyUrl"};
constexpr JavaMethod<void(bool)> MVJniSendGDPRResult{kJniHelperClass, "sendGDPRResult"};
constexpr JavaMethod<bool()> MVJniIsPrivacyOptionsRequired{kJniHelperClass, "isPrivacyOptionsRequired"};
constexpr JavaMethod<void()> MVJniShowPrivacyOptionsForm{kJniHelperClass, "showPrivacyOptionsForm"};

// Local notifications
constexpr JavaMethod<void()> MVJniCancelAllLocalNotifications{kJniHelperClass, "cancelAllLocalNotifications"};
// The first argument is a Java double. A method taking a long or a float there would not be found.
constexpr JavaMethod<void(double, JavaText)> MVJniScheduleLocalNotification{kJniHelperClass, "scheduleLocalNotification"};

// Files
constexpr JavaMethod<void(JavaText)> MVJniDeleteFile{kJniHelperClass, "deleteFile"};
// Optional, unlike the texts above, so that no folder can be told from an empty path. Test it
// before building a file name.
constexpr JavaMethod<OptionalText()> MVJniGetImageAlbumFolderPath{kJniHelperClass, "getImageAlbumFolderPath"};
constexpr JavaMethod<void(JavaText)> MVJniDidSaveImageToAlbum{kJniHelperClass, "didSaveImageToAlbum"};
constexpr JavaMethod<void(JavaText)> MVJniSaveImageToAlbumFailed{kJniHelperClass, "saveImageToAlbumFailed"};
bool MVJniKeyedArchiverCopyFile(const char* source, const char* destination);

// Analytics
constexpr JavaMethod<void(JavaText)> MVFirebaseEvents{kFirebaseClass, "events"};
// Both arguments are ints, so swapping them still compiles and still finds the method.
// MVFirebaseHelper takes the score first and the stage second.
constexpr JavaMethod<void(int, int)> MVJniFirebasePostScore{kFirebaseClass, "firebasePostScore"};
constexpr JavaMethod<void(int)> MVJniFirebasePurchasedLevel{kFirebaseClass, "firebasePurchasedLevel"};
// Takes the source as text, while the matching MVFirebaseHelper call takes a GoldExpendFrom, so
// forwarding one to the other needs a conversion.
constexpr JavaMethod<void(JavaText, int)> MVJniFirebaseEarnVirtualCurrency{kFirebaseClass, "earnVirtualCurrency"};
constexpr JavaMethod<void(JavaText, int)> MVFirebaseSpendVirtualCurrency{kFirebaseClass, "spendVirtualCurrency"};
// The stage is text here too, but an int in MVFirebaseHelper::levelStart.
constexpr JavaMethod<void(JavaText)> MVFirebaseLevelStart{kFirebaseClass, "levelStart"};
constexpr JavaMethod<void(JavaText, int)> MVFirebaseLevelEnd{kFirebaseClass, "levelEnd"};
constexpr JavaMethod<void(JavaText, JavaText)> MVFirebaseSelectContent{kFirebaseClass, "selectContent"};
// False also stands for a null key, so the answer alone does not prove that a switch is off.
bool MVJniFirebaseHelperRemoteConfigForKey(const char* key);

constexpr JavaMethod<void(JavaText)> MVJniUmengReportEvent{kJniHelperClass, "umengReportEvent"};
constexpr JavaMethod<void(JavaText)> MVUmengBeginLogPageView{kUmengClass, "beginLogPageView"};
constexpr JavaMethod<void(JavaText)> MVUmengEndLogPageView{kUmengClass, "endLogPageView"};
// The Java method "event" is reached in three ways: with a name, with a name and a label, and with
// a name and two lists. Objects cannot be overloaded as functions can, so each form has a C++ name
// of its own.
constexpr JavaMethod<void(JavaText)> MVUmengEvent{kUmengClass, "event"};
constexpr JavaMethod<void(JavaText)> MVUmengBeginEvent{kUmengClass, "beginEvent"};
constexpr JavaMethod<void(JavaText)> MVUmengEndEvent{kUmengClass, "endEvent"};
constexpr JavaMethod<void(JavaText, JavaText)> MVUmengEventLabel{kUmengClass, "event"};
constexpr JavaMethod<void(JavaText, JavaText)> MVUmengBeginEventLabel{kUmengClass, "beginEvent"};
constexpr JavaMethod<void(JavaText, JavaText)> MVUmengEndEventLabel{kUmengClass, "endEvent"};
constexpr JavaMethod<void()> MVUmengUpdateOnlineConfig{kUmengClass, "updateOnlineConfig"};
// An empty result means no value, the same answer that MVUmengHelper::getConfigParams gives.
constexpr JavaMethod<OptionalText(JavaText)> MVUmengGetConfigParams{kUmengClass, "getConfigParams"};
// The dictionary is only read and may be null.
void MVUmengEventAttributes(const char* name, const engine::Dictionary* attributes);

// clang-format on

// No leaderboard service is attached.
inline void openLeaderboard() {}
// The score is dropped, so nothing is kept for a later upload.
inline void submitScore(double) {}
inline void connectScoreloopAndSubmitScore(double) {}
// Fixed at false like the two below, so code that asks before uploading skips the upload.
inline bool shouldAskUploadScore() { return false; }
inline bool canUploadScore() { return false; }
inline bool canUploadScoreBackground() { return false; }

}  // namespace morvek
