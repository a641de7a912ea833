// The native methods of the Java side's classes, under the names by which JNI looks them up.

#include "engine/java/JavaStrings.h"
#include "foundation/AppConfig.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/language/MVLocalizedString.h"
#include "platform/java/JavaNatives.h"

using namespace engine;
using namespace morvek;

using JavaBoolean = unsigned char;

// clang-format off
#define NATIVE(Result, Class, method, ...) \
    extern "C" Result Java_com_morvekstudio_zundra_##Class##_##method( \
        [[maybe_unused]] JavaEnv* env, void* /*caller*/ __VA_OPT__(,) __VA_ARGS__)

// Defines a getter without Java arguments that looks its setting up again at each call. The string
// is built with the env that JNI passed in, which is valid on the calling thread only.
#define SETTING(Class, method, setting) \
    NATIVE(JavaString*, Class, method) { return toJava(env, AppConfig::text(setting)); }

// The class and method given here become part of the exported symbol, which ends in
// MVJniHelper_setBannerAdHeightInternal for this one. Renaming either without the Java declaration
// breaks the lookup. C linkage leaves the parameter types out of the symbol, so a mismatch with
// the Java declaration is caught neither by the compiler nor by the linker.
NATIVE(void, MVJniHelper, setBannerAdHeightInternal, float y, float height) { natives::setBannerAdHeightInternal(y, height); }
NATIVE(void, MVJniHelper, postWillShowBannerAdNotification) { natives::postWillShowBannerAdNotification(); }
NATIVE(void, MVJniHelper, postWillDismissBannerAdNotification) { natives::postWillDismissBannerAdNotification(); }
NATIVE(void, MVJniHelper, videoAdsDidShow, int network) { natives::videoAdsDidShow(network); }
NATIVE(void, MVJniHelper, videoAdsCompleted, int network) { natives::videoAdsCompleted(network); }
NATIVE(void, MVJniHelper, videoAdsPlayFailed, int network) { natives::videoAdsPlayFailed(network); }
NATIVE(void, MVJniHelper, videoAdsDidDismiss, int network) { natives::videoAdsDidDismiss(network); }
NATIVE(void, MVJniHelper, videoAdsDidCache, int network) { natives::videoAdsDidCache(network); }
NATIVE(void, MVJniHelper, didPressRateButton) { natives::didPressRateButton(); }
NATIVE(void, MVJniHelper, didPressRateLaterButton) { natives::didPressRateLaterButton(); }
// Does nothing, but the symbol must exist: a Java call to a native method that cannot be found
// throws UnsatisfiedLinkError.
NATIVE(void, MVJniHelper, didSaveImageToAlbum) {}
NATIVE(void, Zundra, didReceiveAd, float height) { natives::didReceiveAd(height); }
NATIVE(void, Zundra, didSubmitScore, double score) { natives::didSubmitScore(score); }
NATIVE(void, Zundra, didGetFreeMagicFish, int points) { natives::didGetFreeMagicFish(points); }

// The bool becomes 0 or 1 in an unsigned byte, which is how JNI represents a boolean.
NATIVE(JavaBoolean, MVJniHelper, isVideoAdsSoundEnable) { return natives::isVideoAdsSoundEnable(); }
// This answer and the next two are fixed in the code and consult no setting.
NATIVE(JavaBoolean, MVJniHelper, getAppsFlyerEnable) { return true; }
NATIVE(JavaBoolean, MVJniHelper, isVungleEnable) { return true; }
NATIVE(JavaBoolean, MVJniHelper, isFacebookAdEnable) { return true; }
// The language crosses as a bare number, so renumbering the languages changes what Java receives.
NATIVE(int, MVJniHelper, getCurrentLanguage) { return MVLanguageHelper::getCurrentLanguage(); }

// Java waits for the text, so the lookup runs on the calling thread through the thread-safe
// variant and is not handed to the main thread.
NATIVE(JavaString*, MVJniHelper, getLocalizedString, JavaString* javaKey, JavaString* javaTable) {
    // These two own the converted text. They must outlive the lookup below, which gets bare
    // pointers into them.
    const std::optional<std::string> key = fromJava(env, javaKey);
    const std::optional<std::string> table = fromJava(env, javaTable);
    // An argument without a value is passed on as a null pointer, which keeps it distinct from an
    // empty string.
    return toJava(env, MVLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(
                           key ? key->c_str() : nullptr, table ? table->c_str() : nullptr));
}

// The method name is bound to the Java declaration and the quoted key to the app configuration, so
// the two can differ: getAdmobDefaultInterstitialIDSuccess reads admobSecondInterstitialId.
SETTING(MVJniHelper, getAdmobDefaultAppID, "admobAppId")
SETTING(MVJniHelper, getAdmobDefaultBannerID, "admobBannerId")
SETTING(MVJniHelper, getAdmobDefaultInterstitialID, "admobInterstitialId")
SETTING(MVJniHelper, getAdmobDefaultInterstitialIDSuccess, "admobSecondInterstitialId")
SETTING(MVJniHelper, getDefaultAdmobVideoID, "admobVideoId")
SETTING(MVJniHelper, getHMSAdsBannerID, "hmsBannerId")
SETTING(MVJniHelper, getHMSAdsInterstitialID, "hmsInterstitialId")
SETTING(MVJniHelper, getHMSAdsInterstitialIDSuccess, "hmsSecondInterstitialId")
SETTING(MVJniHelper, getHMSAdsRewardVideoID, "hmsVideoId")
SETTING(MVJniHelper, getFacebookBannerID, "facebookBannerId")
SETTING(MVJniHelper, getFacebookInterstitialID, "facebookInterstitialId")
SETTING(MVJniHelper, getFacebookRewardedVideoID, "facebookVideoId")
SETTING(MVJniHelper, getVungleAppID, "vungleAppId")
SETTING(MVJniHelper, getVunglePlacementID, "vunglePlacementId")
SETTING(MVJniHelper, getUnityAppID, "unityAppId")
SETTING(MVJniHelper, getAppsFlyerDEVKEY, "appsFlyerDevKey")
SETTING(MVJniUmengHelper, getUmengAppID, "umengAppId")
SETTING(MVJniUmengHelper, getUmengAppIDHMS, "umengHmsAppId")
// clang-format on
