/*
 * Reads and writes whole files and takes apart the simple text tables that the recipes use.
 * readTable splits a file into lines and lines into cells, then cleans each cell. Faults in files
 * and numbers are thrown as SourceError with the file or text in the message.
 */
#include "packer/Source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace packer {
namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string cellText(const std::string& cell) {
    std::string text = trimmed(cell);
    // Blanks outside the quotes are already gone, while those inside stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return replaceAll(text, "\\n", "\n");
}

}  // namespace

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError("cannot read " + file.string());
    // An empty file sets only the temporary stream's fail bit, and the result is an empty string.
    return (std::ostringstream() << stream.rdbuf()).str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a full disk as an error, which the destructor would swallow.
    if (!(stream << bytes).flush()) throw SourceError("cannot write " + file.string());
}

std::vector<fs::path> listFiles(const fs::path& path) {
    // A missing path is returned as well, and fails later when it is read.
    if (!fs::is_directory(path)) return {path};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are read in no fixed order, and fingerprints depend on the order of this list.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Row> readTable(const fs::path& file) {
    std::vector<Row> rows;
    if (!fs::exists(file)) return rows;
    for (const std::string& line : split(readFile(file), '\n')) {
        if (trimmed(line).empty() || line.starts_with('#')) continue;
        // Bars are split before quotes are looked at, so a bar within quotes still ends a cell.
        Row& row = rows.emplace_back(split(line, '|'));
        std::transform(row.begin(), row.end(), row.begin(), cellText);
    }
    return rows;
}

std::vector<std::string> split(const std::string& text, char separator) {
    // There is always at least one piece, even for empty text, so callers may use front, back and
    // row[0] unchecked. "a||b" gives three pieces, the middle one empty.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop. The searched text must not be empty.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

double toNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12px", " 12" and an empty cell are all refused. The
    // locale plays no part.
    if (error != std::errc() || end != text.data() + text.size())
        throw SourceError('"' + text + "\" is no number");
    return value;
}

std::string escapeXml(const std::string& text) {
    // The ampersand goes first, or the ones in &lt; and &gt; would be escaped again.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string propertyList(const std::string& root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + root + "</plist>\n";
}

}  // namespace packer
