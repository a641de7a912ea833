#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds files by name. A relative name is tried in each search path of the package and then at the
/// package's root; an absolute one is used as it is. Any thread may call these.
class Files {
public:
    /// With its closing slash. By default the folder "package" beside the library.
    static std::string packageFolder();
    static void setPackageFolder(const std::string& folder);

    static std::vector<std::string> searchPaths();
    static void setSearchPaths(std::vector<std::string> folders);

    /// Where saves go, with its closing slash. The host sets it before the launch.
    static std::string writableFolder();
    static void setWritableFolder(const std::string& folder);

    /// The full path of an existing file; empty when there is none.
    static std::string find(const std::string& name);
    static bool exists(const std::string& name) { return !find(name).empty(); }
    static std::optional<std::string> read(const std::string& name);
};

}  // namespace engine
