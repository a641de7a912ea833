#pragma once

#include "engine/core/Values.h"

namespace morvek {

/// The save file: a dictionary of MVCoding objects as compact JSON, enciphered by MVEncryptRC4, as
/// the one string of an XML property list. Each save also leaves a side file, the path plus ".bk".
class MVKeyedArchiver {
public:
    /// False, with the previous save left whole, when any step fails.
    static bool archiveDictionarytoFile(const engine::Dictionary* dictionary, const std::string& key,
                                        const std::string& path);

    /// The saved objects come back as MVCoders. A damaged file is restored from its side file if that
    /// is sound. `ok` is false when a damaged file is left at `path`, even if its side file gave the
    /// content. Null with `ok` true means that there is no file yet.
    static engine::Dictionary* unarchiveFromFile(const std::string& key, const std::string& path,
                                                 bool* ok = nullptr);

    /// Replaces `to` atomically.
    static bool copyFileWithPosixWay(const char* from, const char* to);
    /// Leaves the copying to the Java side.
    static bool copyFile(const char* from, const char* to);
};

}  // namespace morvek
