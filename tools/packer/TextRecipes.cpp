// String tables, the fonts that show them, and files that go in as they are.

#include <hb-subset.h>

#include <set>

#include "engine/core/Text.h"
#include "packer/Owned.h"
#include "packer/Recipe.h"

namespace packer {
namespace {

// The order of the text columns in a string table, behind the key. Changing it would assign the
// existing columns to other languages.
const std::array<std::string, 7> kTableLanguages{"En", "Zh", "Zht", "Ru", "Pt", "De", "Vi"};

}  // namespace

Outputs buildStringTable(const Job& job) {
    std::set<std::string> keys;
    std::string table = "<dict>\n";
    for (const Row& row : readTable(job.source)) {
        // A row is the key and seven texts, eight cells in all; an untranslated text still needs
        // its empty cell.
        if (row.size() != 1 + kTableLanguages.size()) throw SourceError(row[0] + " needs seven texts");
        if (!keys.insert(row[0]).second) throw SourceError(row[0] + " is there twice");
        table += "<key>" + escapeXml(row[0]) + "</key><dict>\n";
        for (std::size_t i = 0; i < kTableLanguages.size(); ++i) {
            table += "<key>" + kTableLanguages[i] + "</key><string>" + escapeXml(row[i + 1]) + "</string>\n";
        }
        table += "</dict>\n";
    }
    return {{job.stem + ".plist", propertyList(table + "</dict>\n")}};
}

Outputs buildFontSubset(const Job& job) {
    // Only the first row is read: font|face index|ranges. A missing cell or an empty file throws
    // from at, which ends this task alone.
    const Row row = readTable(job.source).at(0);
    const auto file = own(hb_blob_create_from_file(fontFile(row.at(0)).c_str()), hb_blob_destroy);
    const auto face =
        own(hb_face_create(file.get(), static_cast<unsigned>(toNumber(row.at(1)))), hb_face_destroy);
    const auto input = own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);

    // This set belongs to the input and must not be freed here.
    hb_set_t* characters = hb_subset_input_unicode_set(input.get());
    for (const std::string& range : split(row.at(2), ' ')) {
        // Ranges are hexadecimal: 41-5A adds A to Z. A single 20 is both the first and the last
        // piece, so it adds just the space.
        const std::vector<std::string> ends = split(range, '-');
        hb_set_add_range(characters, std::stoul(ends.front(), nullptr, 16),
                         std::stoul(ends.back(), nullptr, 16));
    }
    // Every character in the text folder is added, keys and comments included. The recipe names
    // this folder in alsoReads, so a changed text builds the fonts again.
    for (const fs::path& table : listFiles(job.assets / "package/Text")) {
        for (const char32_t character : engine::decodeUtf8(readFile(table)))
            hb_set_add(characters, character);
    }
    // Every name record stays, the font's licence among them.
    hb_set_t* names = hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID);
    // Inverting an empty set gives one that holds every name ID.
    hb_set_clear(names);
    hb_set_invert(names);

    const auto subset = own(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
    if (!subset) throw SourceError("the font cannot be cut down");
    const auto result = own(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(result.get(), &size);
    // The data belongs to the blob, so it is copied before the blob is released.
    return {{job.stem, std::string(bytes, size)}};
}

// The recipe's ending is empty, so the stem is the source's full path below assets/package.
Outputs copyFile(const Job& job) { return {{job.stem, readFile(job.source)}}; }

}  // namespace packer
