/*
 * Reads and writes whole files through POSIX calls, reporting failure as an empty optional or
 * false. replace() builds on write() and rename(): the bytes go to a temporary file beside the
 * target, which is synced and then renamed over it, so the target itself is never half written.
 * The steps are virtual, so an installed object also changes what replace() and copy() do.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Ref.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

/// Nothing of ours comes near this; a larger file is damage and is not worth the memory.
constexpr off_t kMaxFileSize = 64 << 20;

FileSystem* installed = nullptr;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    operator int() const { return number_; }

private:
    int number_;
};

/// Repeats a read or a write until `size` bytes have moved.
template <class Transfer, class Byte>
bool transferAll(Transfer transfer, int file, Byte* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t count = transfer(file, bytes, size);
        // A signal cut in before any byte moved, so the call is repeated.
        if (count < 0 && errno == EINTR) continue;
        // Zero from a read means that the file ended early, for instance because it shrank after
        // fstat().
        if (count <= 0) return false;
        bytes += count;
        size -= count;
    }
    return true;
}

}  // namespace

FileSystem& FileSystem::current() {
    static auto& disk = immortal<FileSystem>();
    return installed ? *installed : disk;
}

void FileSystem::install(FileSystem* files) { installed = files; }

bool FileSystem::exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> FileSystem::read(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the test
    // for a regular file then rejects it.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > kMaxFileSize) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    if (!transferAll(::read, file, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

bool FileSystem::write(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file >= 0 && transferAll(::write, file, bytes.data(), bytes.size()) && ::fsync(file) == 0;
}

bool FileSystem::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // Some file systems cannot sync a folder; the rename has happened all the same.
    const Descriptor folder(folderOf(to) + '.', O_RDONLY | O_DIRECTORY);
    // Without this, a power cut could undo the rename.
    if (folder >= 0) ::fsync(folder);
    return true;
}

bool FileSystem::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool FileSystem::replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    // The bytes must be synced before the rename, or a crash could leave the name on an unfinished
    // file.
    if (write(temporary, bytes) && rename(temporary, path)) return true;
    remove(temporary);
    return false;
}

bool FileSystem::copy(const std::string& from, const std::string& to) {
    const auto bytes = read(from);
    return bytes && replace(to, *bytes);
}

}  // namespace engine
