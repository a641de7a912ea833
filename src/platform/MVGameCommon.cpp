/*
 * Answers the game's questions about the application, the device, the store and consent by handing
 * nearly all of them to the Java side. The class keeps no state, so each answer is fetched anew
 * when it is asked for. Two methods add work of their own: the store page is put together here
 * from the configured host, and leaving the game also ends the director.
 */
#include "platform/MVGameCommon.h"

#include "engine/scene/Director.h"
#include "foundation/AppConfig.h"
#include "platform/java/JavaCalls.h"

namespace morvek {

std::string MVGameCommon::getAppName() { return MVJniGetAppName(); }

std::string MVGameCommon::getAppVersion() { return MVJniGetAppVersion(); }

std::string MVGameCommon::getPackageName() { return MVJniGetAppPackageName(); }

std::string MVGameCommon::storePageOf(const std::string& packageId) {
    // The host is tested before anything is joined, so a missing setting gives an empty text that
    // callers can test for, not an address without a host.
    const std::string host = AppConfig::text("storeHost");
    return host.empty() ? "" : "https://" + host + "/store/apps/details?id=" + packageId;
}

int MVGameCommon::getChannel() { return MVJniGetChannel(); }

void MVGameCommon::gameExit() {
    // The Java side is told first, before the director is asked to end.
    MVJniGameExit();
    engine::Director::shared().end();
}

bool MVGameCommon::isTraditionalChineseLanguage() { return MVJniIsTraditionalChineseLanguage(); }

bool MVGameCommon::isSoundEffectAvailable() { return MVJniCheckSoundEffectAvailable(); }

void MVGameCommon::showAlert(const std::string& title, const std::string& message,
                             const std::string& button) {
    MVJniShowAlert(title, message, button);
}

void MVGameCommon::showRateAlert() { MVJniShowRateAlert(); }

bool MVGameCommon::isInitiativeInviteRateUs() { return MVJniIsInitiativeInviteRateUs(); }

void MVGameCommon::openRateUrl() { MVJniOpenRateUrl(); }

void MVGameCommon::openRateUrlNormal() { MVJniOpenRateUrlNormal(); }

void MVGameCommon::openAppStore(const std::string& packageId) { MVJniOpenAppStore(packageId); }

void MVGameCommon::showMoreGamesPage() { MVJniShowMoreGamesPage(); }

void MVGameCommon::showGameSupport() { MVJniOpenSupportMail(); }

void MVGameCommon::setVideoAdsSoundEnable(bool enable) { MVJniSetVideoAdsSoundEnable(enable); }

bool MVGameCommon::isGDPRCountry() { return MVJniIsGDPRCountry(); }

void MVGameCommon::openGDPRTermsOfServicesURL() { MVJniOpenGDPRTermsOfServicesURL(); }

void MVGameCommon::openGDPRPrivacyPolicyURL() { MVJniOpenGDPRPrivacyPolicyURL(); }

// The argument is fixed, so a refusal cannot be reported through this method.
void MVGameCommon::sendGDPRResult() { MVJniSendGDPRResult(true); }

bool MVGameCommon::checkIsPrivacyOptionsRequired() { return MVJniIsPrivacyOptionsRequired(); }

void MVGameCommon::showPrivacyOptionsForm() { MVJniShowPrivacyOptionsForm(); }

}  // namespace morvek
