#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The seam to the disk. The base class is the real side; tests override the steps they want to
/// fail. Paths are used as given.
class FileSystem {
public:
    static FileSystem& current();
    /// Null restores the real disk.
    static void install(FileSystem* files);

    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path);
    virtual std::optional<std::string> read(const std::string& path);
    /// Creates or truncates the file, fills it and syncs it.
    virtual bool write(const std::string& path, std::string_view bytes);
    /// Puts `from` in the place of `to` in one step and syncs the folder.
    virtual bool rename(const std::string& from, const std::string& to);
    virtual bool remove(const std::string& path);

    /// Replaces a file so that a crash or a full disk leaves either the old or the new one whole.
    bool replace(const std::string& path, std::string_view bytes);
    /// `replace` with the content of another file.
    bool copy(const std::string& from, const std::string& to);
};

}  // namespace engine
