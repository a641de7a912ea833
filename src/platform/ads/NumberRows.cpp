/*
 * Splits a text into rows and then into numbers, giving each row exactly three, in the order of
 * the text and with duplicates kept.
 */
#include "platform/ads/NumberRows.h"

#include "engine/core/Text.h"
#include "foundation/util/MVStringUtil.h"

using namespace engine;

namespace morvek {

std::vector<std::array<int, 3>> parseNumberRows(const char* text) {
    std::vector<std::array<int, 3>> rows;
    for (const std::string& entry : componentsSeparatedByString(text ? text : "", "_")) {
        std::vector<std::string> fields = componentsSeparatedByString(entry, "-");
        if (fields.empty()) continue;
        // "5-1" becomes {5, 1, 0}, and a fourth number is dropped.
        fields.resize(3);
        rows.push_back({parseInt(fields[0]), parseInt(fields[1]), parseInt(fields[2])});
    }
    return rows;
}

}  // namespace morvek
