#pragma once

#include <string>

/// The application's own settings (config/Settings.plist): keys, addresses, links and identifiers.
/// They are read once from the package. Any thread may ask.
class AppConfig {
public:
    static constexpr const char* kFile = "Settings.plist";

    /// Empty for a setting that is absent.
    static std::string text(const std::string& name);
    /// Overrides a setting for the rest of the run.
    static void set(const std::string& name, const std::string& value);
};
