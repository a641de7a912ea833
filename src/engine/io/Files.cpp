/*
 * Resolves names to paths and leaves the reading to the current FileSystem. The folders it
 * searches sit in one shared object behind a mutex; load() and store() move values in and out
 * under the lock, so no caller keeps a reference to shared state. find() does its disk checks on
 * such copies, after the lock is released.
 */
#include "engine/io/Files.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include "engine/core/Ref.h"
#include "engine/core/Text.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

std::string withSlash(const std::string& folder) {
    // Empty stays empty: as the package folder, a lone slash would mean the root of the disk.
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string libraryFolder() {
    Dl_info library{};
    // Asks the loader which binary holds this very function; /opt/game/libgame.so gives
    // /opt/game/.
    if (!dladdr(reinterpret_cast<const void*>(&libraryFolder), &library)) return {};
    std::error_code ignored;
    return folderOf(std::filesystem::absolute(library.dli_fname, ignored).string());
}

struct Folders {
    std::mutex mutex;
    std::string package = libraryFolder() + "package/";
    std::vector<std::string> searchPaths;
    std::string writable;
};

Folders& folders() {
    static auto& instance = immortal<Folders>();
    return instance;
}

template <class T>
T load(T Folders::*field) {
    const std::lock_guard lock(folders().mutex);
    return folders().*field;
}

template <class T>
void store(T Folders::*field, T value) {
    const std::lock_guard lock(folders().mutex);
    folders().*field = std::move(value);
}

}  // namespace

std::string Files::packageFolder() { return load(&Folders::package); }

void Files::setPackageFolder(const std::string& folder) { store(&Folders::package, withSlash(folder)); }

std::vector<std::string> Files::searchPaths() { return load(&Folders::searchPaths); }

void Files::setSearchPaths(std::vector<std::string> paths) { store(&Folders::searchPaths, std::move(paths)); }

std::string Files::writableFolder() { return load(&Folders::writable); }

void Files::setWritableFolder(const std::string& folder) { store(&Folders::writable, withSlash(folder)); }

std::string Files::find(const std::string& name) {
    FileSystem& disk = FileSystem::current();
    if (name.starts_with('/')) return disk.exists(name) ? name : std::string();

    const std::string package = packageFolder();
    std::vector<std::string> paths = searchPaths();
    // The empty path stands for the package's root and is tried last: with one search path "hd",
    // the name "a.png" is looked for as "hd/a.png" and then as "a.png".
    paths.emplace_back();
    for (const std::string& path : paths) {
        std::string candidate = package;
        candidate.append(withSlash(path)).append(name);
        if (disk.exists(candidate)) return candidate;
    }
    return {};
}

std::optional<std::string> Files::read(const std::string& name) {
    const std::string path = find(name);
    return path.empty() ? std::nullopt : FileSystem::current().read(path);
}

}  // namespace engine
