#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Reading the sources under assets/. Every fault is thrown as a SourceError and stops the build.
namespace packer {

namespace fs = std::filesystem;

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, const std::string& bytes);
/// The files below `path`, sorted; a plain file lists itself.
std::vector<fs::path> listFiles(const fs::path& path);

using Row = std::vector<std::string>;

/// The rows of a table: cells between bars, trimmed unless in double quotes, with \n for a line
/// break. Empty lines and lines that start with # are skipped, and a missing file has no rows.
std::vector<Row> readTable(const fs::path& file);

std::vector<std::string> split(const std::string& text, char separator);
std::string replaceAll(std::string text, const std::string& from, const std::string& to);
double toNumber(const std::string& text);
std::string escapeXml(const std::string& text);
/// A whole property list around the XML of its root value.
std::string propertyList(const std::string& root);

}  // namespace packer
