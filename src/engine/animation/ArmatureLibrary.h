#pragma once

#include "engine/animation/Skeleton.h"

namespace engine {

/// The loaded armatures: animation files that name their own sheet, are drawn at the content scale
/// and are asked for by name.
class ArmatureLibrary {
public:
    /// Loading is not counted: one removeFile undoes any number of these.
    static void addFile(const std::string& file);
    /// Live armatures play on.
    static void removeFile(const std::string& file);
    /// Null when the file is not loaded.
    static SkeletonData* dataOfFile(const std::string& file);

    /// Null, and reported, when no loaded file has that name.
    static Skeleton* create(const std::string& name);
};

}  // namespace engine
