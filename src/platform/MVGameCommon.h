#pragma once

#include <string>

namespace engine {
struct Image;
}

namespace morvek {

inline constexpr const char* kAppID = "com.morvekstudio.zundra";

/// What the game asks of the device and of the application around it. A text that the Java side does
/// not answer is empty.
class MVGameCommon {
public:
    // The application

    static std::string getAppName();
    static std::string getAppVersion();
    static std::string getPackageName();
    /// A page in the store; empty while no store is configured.
    static std::string storePageOf(const std::string& packageId);
    static std::string getAppUrl() { return storePageOf(getPackageName()); }
    /// The number of the distribution channel; 21 unless the Java side names one.
    static int getChannel();
    static void checkUpdate() {}
    static void gameExit();

    // The device

    static bool isTraditionalChineseLanguage();
    static bool isSoundEffectAvailable();
    /// The notch to keep clear at the top.
    static float getiPhoneXFringeHeight() { return 0; }
    static bool isRunOniPad() { return false; }
    static bool isLowCpuDevice() { return false; }
    static bool isLowMemoryTotalSize() { return false; }

    // Pages and dialogs

    static void showAlert(const std::string& title, const std::string& message, const std::string& button);
    static void showRateAlert();
    static bool isInitiativeInviteRateUs();
    static void openRateUrl();
    static void openRateUrlNormal();
    static void openAppStore(const std::string& packageId);
    static void showMoreGamesPage();
    static void showGameSupport();
    static void shareGame(const std::string& /*title*/, const std::string& /*text*/,
                          const std::string& /*image*/, const std::string& /*url*/) {}
    static void saveImageToAlbumAsync(const engine::Image*, bool) {}

    // Ads and consent

    static void setVideoAdsSoundEnable(bool enable);
    static bool isGDPRCountry();
    static void openGDPRTermsOfServicesURL();
    static void openGDPRPrivacyPolicyURL();
    /// Reports that consent was given.
    static void sendGDPRResult();
    static bool checkIsPrivacyOptionsRequired();
    static void showPrivacyOptionsForm();
};

}  // namespace morvek
