/*
 * Packs many pictures into one texture. Each picture is trimmed to a slot, the slots are sorted by
 * height, and arrange places them for one given width. bestWidth tries the widths in steps and
 * keeps the cheapest, after which the pixels are copied to their places. Slots only point at the
 * names and pictures of the caller's map, which must stay unchanged until packSheet returns.
 */
#include "packer/SheetLayout.h"

#include <algorithm>
#include <climits>

#include "engine/core/Text.h"
#include "packer/Source.h"

namespace packer {
namespace {

using engine::Image;

// Kept along the left and top edges of the sheet, and to the right of and below each slot.
constexpr int kPadding = 2;
constexpr int kWidthStep = 32;

struct Slot {
    const std::string* name;
    const Image* picture;
    /// The kept part of the picture.
    int left, top, width, height;
    /// Its place on the texture.
    int x = 0, y = 0;
};

/// Keeps one clear pixel around the drawing, so that its edges stay smooth when it turns.
Slot trim(const std::string& name, const Image& picture) {
    // The bounds start inside out, so the first drawn pixel sets all four. right and bottom are
    // exclusive: drawn columns 3 to 5 of a picture 10 wide give left 2 and right 7, a width of 5.
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, picture.width));
            bottom = std::max(bottom, std::min(y + 2, picture.height));
        }
    }
    // Nothing was drawn. One clear pixel is kept, so that the frame still exists.
    if (right == 0) return {&name, &picture, 0, 0, 1, 1};
    return {&name, &picture, left, top, right - left, bottom - top};
}

/// Drops each slot where the skyline is lowest, and returns the height reached.
int arrange(std::vector<Slot>& slots, int sheetWidth) {
    // Each entry is the first free row of its column.
    std::vector<int> skyline(sheetWidth, kPadding);
    for (Slot& slot : slots) {
        const int span = slot.width + kPadding;
        slot.y = INT_MAX;
        for (int x = kPadding; x + span <= sheetWidth; ++x) {
            // On a level stretch, starting one column further right can never end up lower, so
            // only the first column is tried.
            if (x > kPadding && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(&skyline[x], &skyline[x] + span);
            if (y < slot.y) std::tie(slot.x, slot.y) = std::pair{x, y};
        }
        // The slot is wider than the sheet, so this width is of no use.
        if (slot.y == INT_MAX) return INT_MAX;
        std::fill_n(&skyline[slot.x], span, slot.y + slot.height + kPadding);
    }
    return *std::max_element(skyline.begin(), skyline.end());
}

int bestWidth(std::vector<Slot>& slots) {
    int best = 0;
    int bestCost = INT_MAX;
    for (int width = kWidthStep; width <= Image::kMaxSide; width += kWidthStep) {
        const int height = arrange(slots, width);
        if (height > Image::kMaxSide) continue;
        // The area, with a little weight against long thin strips.
        const int cost = width * height + 64 * std::max(width, height);
        if (cost < bestCost) std::tie(best, bestCost) = std::pair{width, cost};
    }
    if (best == 0) throw SourceError("the frames do not fit one texture");
    return best;
}

}  // namespace

PackedSheet packSheet(const std::map<std::string, Image>& pictures) {
    std::vector<Slot> slots;
    slots.reserve(pictures.size());
    for (const auto& [name, picture] : pictures) slots.push_back(trim(name, picture));
    // Tall slots go first, so that low ones fill in around them. Equal heights keep the order of
    // their names, which makes the layout repeatable.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const Slot& a, const Slot& b) { return a.height > b.height; });

    const int width = bestWidth(slots);
    // The slots still hold the places of the last width tried, so they are arranged once more for
    // the chosen one.
    PackedSheet sheet{Image::blank(width, arrange(slots, width)), {}};
    for (const Slot& slot : slots) {
        const Image& picture = *slot.picture;
        for (int row = 0; row < slot.height; ++row) {
            std::copy_n(&picture.at(slot.left, slot.top + row), slot.width,
                        &sheet.texture.at(slot.x, slot.y + row));
        }
        // The sixth number counts the clear rows cut off below: a picture 10 high with 5 rows kept
        // from row 2 has 10 - 2 - 5 = 3.
        sheet.frames[*slot.name] =
            engine::format("%d %d %d %d %d %d %d %d", slot.x, slot.y, slot.width, slot.height, slot.left,
                           picture.height - slot.top - slot.height, picture.width, picture.height);
    }
    return sheet;
}

}  // namespace packer
