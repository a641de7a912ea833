/*
 * Chooses the save folder from the environment, creates it and takes an exclusive lock on a file
 * inside it. The path is returned only once the lock is held.
 */
#include "desktop/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {
namespace {

/// Empty unless the variable holds an absolute path.
std::string pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

}  // namespace

std::optional<std::string> claimSaveFolder(std::string& error) {
    const std::string dataHome = pathFromEnvironment("XDG_DATA_HOME");
    const std::string home = pathFromEnvironment("HOME");
    if (dataHome.empty() && home.empty()) {
        error = "nowhere to save: neither XDG_DATA_HOME nor HOME is set";
        return std::nullopt;
    }
    // XDG_DATA_HOME wins when both are usable. With only HOME=/home/me the result is
    // "/home/me/.local/share/zundra/", whose final slash lets file names be appended directly.
    const std::string folder = (dataHome.empty() ? home + "/.local/share" : dataHome) + "/zundra/";

    std::error_code ignored;  // Opening the lock fails in turn.
    std::filesystem::create_directories(folder, ignored);
    const int lock = open((folder + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The descriptor stays open on success, because closing it would release the lock. LOCK_NB
    // makes a second copy fail at once instead of waiting.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) return folder;

    error = lock < 0 ? "cannot write to " + folder : "another copy is already running on " + folder;
    if (lock >= 0) close(lock);
    return std::nullopt;
}

}  // namespace desktop
