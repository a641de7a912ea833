#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "engine/core/Values.h"

namespace morvek {

inline constexpr const char* kMVLocalizedDefaultPlist = "Text/MVLocalizedText.plist";

/// Looks texts up in the string tables, in the current language. An absent key gives empty text and
/// a null table means the default one. Any thread may call it.
class MVLocalizedString : public engine::Ref {
public:
    static MVLocalizedString* sharedInstance();
    static void releaseCache() { sharedInstance()->releaseCacheData(); }

    /// For the game's own keys, whose absence is reported as a missing resource. Main thread only.
    std::string getLocalizedString(const char* key, const char* table = nullptr);
    /// For the Java side, which may ask for anything.
    std::string getLocalizedStringThreadSafe(const char* key, const char* table);

    std::string getLocalizedFntName(const std::string& name) const;
    void releaseCacheData();

private:
    using Table = std::map<std::string, std::string>;

    static Table loadLocalziedStringFile(const std::string& file);
    std::optional<std::string> find(const char* key, const char* table);

    std::mutex mutex_;
    std::map<std::string, Table> cache_;
};

}  // namespace morvek

/// A text of the game's own table.
std::string gameText(const char* key);
