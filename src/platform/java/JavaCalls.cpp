/*
 * Holds the Java calls that need work on this side first: null checks, localized texts, a
 * once-only guard or the unpacking of a dictionary. Each function describes its Java method by a
 * signature, a class and a name, and then calls it like a function.
 */
#include "platform/java/JavaCalls.h"

#include <atomic>

#include "engine/core/Text.h"
#include "foundation/AppConfig.h"
#include "foundation/language/MVLocalizedString.h"

using namespace engine;

namespace morvek {
namespace {

std::string localized(const char* key) {
    return MVLocalizedString::sharedInstance()->getLocalizedString(key);
}

// Testing and setting is one atomic step, so of two threads arriving together only one makes the
// call. The flag is set before the call, so later attempts do nothing however that call ends.
void callOnce(std::atomic_flag& wasCalled, const char* method) {
    if (!wasCalled.test_and_set()) JavaMethod<void()>{kJniHelperClass, method}();
}

}  // namespace

void MVJniShowTapjoyPointWall() {
    // Static, to last between calls, and local, so that each function has a flag of its own.
    static std::atomic_flag wasCalled;
    callOnce(wasCalled, "showTapjoyPointsWall");
}

void MVJniShowTapjoyVideoAd() {
    static std::atomic_flag wasCalled;
    callOnce(wasCalled, "showTapjoyVideoAd");
}

void MVJniShowLiMeiPointWall() {
    static std::atomic_flag wasCalled;
    callOnce(wasCalled, "showLiMeiPointWall");
}

void MVJniShowRateAlert() {
    constexpr JavaMethod<void(JavaText, JavaText, JavaText)> show{kJniHelperClass, "showAlertRate"};
    show(localized("RateMessage"), localized("Rate"), localized("RateLater"));
}

void MVJniOpenSupportMail() {
    constexpr JavaMethod<void(JavaText, JavaText, JavaText, JavaText)> open{kJniHelperClass,
                                                                            "openSupportMail"};
    // Named locals keep the texts alive while format reads their c_str pointers.
    const std::string name = MVJniGetAppName();
    const std::string version = MVJniGetAppVersion();
    const std::string subject =
        format("%s V%s %s", name.c_str(), version.c_str(), localized("Support").c_str());
    open(AppConfig::text("supportAddress"), subject, localized("SupportMessage"), localized("Send"));
}

bool MVJniKeyedArchiverCopyFile(const char* source, const char* destination) {
    constexpr JavaMethod<bool(JavaText, JavaText)> copy{kJniHelperClass, "keyedArchiverCopyFile"};
    // The tests run left to right, so a null path gives false before it can be turned into a Java
    // text.
    return source && destination && copy(source, destination);
}

bool MVJniFirebaseHelperRemoteConfigForKey(const char* key) {
    constexpr JavaMethod<bool(JavaText)> ask{kFirebaseClass, "getBooleanFirebaseRemoteConfig"};
    return key && ask(key);
}

void MVUmengEventAttributes(const char* name, const Dictionary* attributes) {
    constexpr JavaMethod<void(JavaText, JavaTexts, JavaTexts)> send{kUmengClass, "event"};
    // Two lists in step: {"a": "1", "b": "2"} becomes ["a", "b"] and ["1", "2"]. Keep both pushes
    // together.
    JavaTexts keys;
    JavaTexts values;
    if (attributes) {
        for (const auto& entry : *attributes) {
            keys.push_back(entry.key);
            values.push_back(attributes->text(entry.key));
        }
    }
    // Null attributes still report the event, with two empty lists.
    send(name, keys, values);
}

}  // namespace morvek
