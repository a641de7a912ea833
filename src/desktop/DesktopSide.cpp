/*
 * Answers calls by looking up the method name in a table of handlers that the constructor fills.
 * Most handlers finish at once: they return a fixed value, copy a file or open a link. A video
 * takes longer: showVideo() marks it as playing and posts playVideo(), which puts up a card, and
 * the card's callback leads to endVideo(), which clears the mark and reports to the game. Handlers
 * and callbacks capture this, so the object must stay at its address for as long as they can run.
 */
#include "desktop/DesktopSide.h"

#include <algorithm>

#include "desktop/Notice.h"
#include "desktop/VideoCard.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"
#include "foundation/AppConfig.h"
#include "platform/MVGameCommon.h"
#include "platform/ads/MVVideoAdCallback.h"
#include "platform/java/JavaNatives.h"

using namespace engine;
using namespace morvek;

namespace desktop {
namespace {

const std::string& text(const JavaValue& value) { return std::get<std::string>(value); }

// Only the start is compared, because a locale may carry an encoding: "zh_TW.UTF-8" matches,
// "zh_CN.UTF-8" does not.
bool isTraditionalChinese(const std::string& locale) {
    return std::ranges::any_of(std::array{"zh_TW", "zh_HK", "zh_MO", "zh_Hant"},
                               [&](const char* prefix) { return locale.starts_with(prefix); });
}

std::string percentEncoded(const std::string& plain) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string encoded;
    for (const char byte : plain) {
        const bool isSafe = kUnreserved.find(byte) != std::string_view::npos;
        // The cast keeps bytes above 127 positive. In UTF-8, "é" becomes %C3%A9; where char is
        // signed, the first byte would otherwise print as %FFFFFFC3.
        encoded += isSafe ? std::string(1, byte) : format("%%%02X", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string mailUrl(const std::string& to, const std::string& subject, const std::string& body) {
    // Without a recipient the result is empty, which defineLink() answers with its notice about a
    // missing address.
    if (to.empty()) return {};
    return "mailto:" + percentEncoded(to) + "?subject=" + percentEncoded(subject) +
           "&body=" + percentEncoded(body);
}

}  // namespace

DesktopSide::DesktopSide(const std::string& locale, Opener opener) : opener_(std::move(opener)) {
    const auto always = [](const JavaValue& value) { return [value](const Arguments&) { return value; }; };
    methods_ = {
        {"getAppName", always(std::string("Zundra"))},
        {"getAppVersion", always(std::string(ZUNDRA_VERSION))},
        {"getAppPackageName", always(std::string(kAppID))},
        {"isTraditionalChineseLanguage", always(isTraditionalChinese(locale))},
        // Even without a sound device: a no would switch the player's sound off for every later run.
        {"checkSoundEffectAvailable", always(true)},
        {"keyedArchiverCopyFile",
         [](const Arguments& paths) { return FileSystem::current().copy(text(paths[0]), text(paths[1])); }},
        {"isVideoAdAvailable", [this](const Arguments&) { return !isPlayingVideo_; }},
        {"showVideoAd", [this](const Arguments&) { return showVideo(); }},
    };

    for (const char* method : {"openRateUrl", "openRateUrlNormal"})
        defineLink(method, [](const Arguments&) { return MVGameCommon::getAppUrl(); });
    defineLink("openAppStore",
               [](const Arguments& id) { return MVGameCommon::storePageOf(percentEncoded(text(id[0]))); });
    defineLink("openGDPRTermsOfServicesUrl",
               [](const Arguments&) { return AppConfig::text("termsOfServiceUrl"); });
    defineLink("openGDPRPrivacyPolicyUrl",
               [](const Arguments&) { return AppConfig::text("privacyPolicyUrl"); });
    defineLink("openSupportMail",
               [](const Arguments& mail) { return mailUrl(text(mail[0]), text(mail[1]), text(mail[2])); });
}

std::optional<JavaValue> DesktopSide::call(const JavaCall& call) {
    const auto method = methods_.find(call.method);
    // No value means that the method is unknown, unlike the empty JavaValue of a link handler that
    // has run.
    if (method == methods_.end()) return std::nullopt;
    return method->second(call.arguments);
}

// The address is worked out at each call, since it may depend on the arguments. The caller gets
// the same empty value whether or not the link opened; only the notice tells the difference.
void DesktopSide::defineLink(const std::string& method,
                             std::function<std::string(const Arguments&)> address) {
    methods_[method] = [this, address = std::move(address)](const Arguments& arguments) {
        const std::string url = address(arguments);
        if (url.empty()) {
            showNotice("Desktop/noAddress");
        } else if (!opener_(url)) {
            showNotice("Desktop/cannotOpen");
        }
        return JavaValue{};
    };
}

bool DesktopSide::showVideo() {
    // Sets the mark and tests its old value in one step, so a second request is refused even
    // before the posted playVideo() has run.
    if (std::exchange(isPlayingVideo_, true)) return false;
    // Like a network, it reports only after the screen has heard that the video starts.
    MainThread::post([this] { playVideo(); });
    return true;
}

void DesktopSide::playVideo() {
    VideoCard* card = VideoCard::create([this](bool wasCompleted) { endVideo(wasCompleted); });
    // With no card there is no callback to end the video, so endVideo() is called here; otherwise
    // the mark would stay set and block later videos.
    if (!card) {
        natives::videoAdsPlayFailed(VideoAdsNone);
        return endVideo(false);
    }
    Director::shared().overlay().addChild(card);
    natives::videoAdsDidShow(VideoAdsNone);
}

void DesktopSide::endVideo(bool wasCompleted) {
    // Cleared before the reports, so that game code reacting to them already finds a video
    // available. Completion is reported ahead of dismissal, and a video that was broken off
    // reports only the last two.
    isPlayingVideo_ = false;
    if (wasCompleted) natives::videoAdsCompleted(VideoAdsNone);
    natives::videoAdsDidDismiss(VideoAdsNone);
    natives::videoAdsDidCache(VideoAdsNone);
}

}  // namespace desktop
