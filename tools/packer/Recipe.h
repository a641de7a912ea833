#pragma once

#include "engine/render/PackedTexture.h"
#include "packer/Kit.h"

namespace packer {

/// In a source's name, stands for each caption language in turn.
inline const std::string kLanguageMark = "@lang";

/// One source to be turned into files of the package.
struct Job {
    /// A file, or the folder of a sheet.
    fs::path source;
    /// The source's path below assets/package, without the recipe's ending and with the language
    /// filled in.
    std::string stem;
    /// Empty unless the source's name has the language mark.
    std::string language;

    const fs::path& assets;
    const Kit& kit;
    const engine::TextureKey& textureKey;
};

/// Path in the package to content.
using Outputs = std::map<std::string, std::string>;

struct Recipe {
    /// The ending of the sources it takes.
    const char* ending;
    Outputs (*build)(const Job&);
    /// A folder below assets/ that the result depends on besides the source, or null.
    const char* alsoReads = nullptr;
};

Outputs buildPicture(const Job& job);
Outputs buildSheet(const Job& job);
Outputs buildArmatureSheet(const Job& job);
Outputs buildAtlas(const Job& job);
Outputs buildStringTable(const Job& job);
Outputs buildFontSubset(const Job& job);
Outputs buildSound(const Job& job);
Outputs copyFile(const Job& job);

/// The first whose ending matches is used.
inline constexpr Recipe kRecipes[] = {
    {".svg", buildPicture, "kit"},
    {".sheet", buildSheet, "kit"},
    {".armature", buildArmatureSheet, "kit"},
    {".atlas", buildAtlas, "kit"},
    {".strings", buildStringTable},
    {".subset", buildFontSubset, "package/Text"},
    {".score", buildSound},
    {"", copyFile},
};

}  // namespace packer
