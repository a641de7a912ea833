/*
 * Keeps the device language in an atomic, so it may be set and read on different threads.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <string_view>

namespace engine {
namespace {

std::atomic<DeviceLanguage> language = DeviceLanguage::English;

}  // namespace

void Application::setDeviceLocale(const std::string& locale) {
    constexpr std::pair<std::string_view, DeviceLanguage> kCodes[] = {
        {"en", DeviceLanguage::English},    {"zh", DeviceLanguage::Chinese},
        {"de", DeviceLanguage::German},     {"ru", DeviceLanguage::Russian},
        {"pt", DeviceLanguage::Portuguese}, {"vi", DeviceLanguage::Vietnamese},
    };
    // "pt_BR" is cut at the underscore to "pt"; without a separator the whole string is the code.
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    // Stays when no code matches. The comparison is exact, so "EN" is Other too.
    language = DeviceLanguage::Other;
    for (const auto& [known, value] : kCodes) {
        if (code == known) language = value;
    }
}

DeviceLanguage Application::deviceLanguage() { return language; }

}  // namespace engine
