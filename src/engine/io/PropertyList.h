#pragma once

#include <string>
#include <string_view>

#include "engine/core/Values.h"

namespace engine {

/// XML property lists. Every scalar is read as a String (true and false as "1" and "0"). Nothing
/// here touches the release pool, so any thread may call it.
class PropertyList {
public:
    /// Empty for a missing or damaged file, or one whose root is of the other kind.
    static RefPtr<Dictionary> readDictionary(const std::string& name);
    static RefPtr<Array> readArray(const std::string& name);

    /// The root value; null when `xml` is not a property list.
    static RefPtr<Ref> parse(std::string_view xml);

    /// Values other than strings, arrays and dictionaries are left out.
    static std::string serialize(const Dictionary& root);
    /// Replaces the file atomically.
    static bool write(const Dictionary& root, const std::string& path);
};

}  // namespace engine
