/*
 * Implements the heavier methods of String, Array and Dictionary. A Dictionary keeps its entries
 * in a vector, in insertion order, and get() and remove() look keys up through find(), which scans
 * that vector until an index of key to position has been built. set() and remove() change both
 * together, since a stale position would make find() return the wrong entry.
 */
#include "engine/core/Values.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr std::size_t kMaxDecimals = 7;
constexpr std::size_t kIndexThreshold = 16;

}  // namespace

int String::intValue() const { return parseInt(text_); }

double String::doubleValue() const {
    const std::size_t point = text_.find('.');
    if (point == std::string::npos) return parseDouble(text_);

    const std::size_t end = std::min(text_.find_first_not_of("0123456789", point + 1), text_.size());
    // With "1.23456789e3" the digits end at 10 and 9 characters are kept, so "1.2345678" and "e3"
    // are joined and parsed.
    const std::size_t kept = std::min(end, point + 1 + kMaxDecimals);
    return parseDouble(text_.substr(0, kept) + text_.substr(end));
}

bool String::boolValue() const { return !text_.empty() && text_ != "0" && text_ != "false"; }

bool Array::contains(const Ref* item) const { return std::find(begin(), end(), item) != end(); }

void Array::insert(std::size_t index, Ref* item) {
    if (item) items_.emplace(items_.begin() + std::min(index, size()), item);
}

void Array::removeAt(std::size_t index) {
    if (index < size()) items_.erase(items_.begin() + index);
}

std::string Dictionary::text(const std::string& key) const {
    const auto* value = get<String>(key);
    return value ? value->text() : std::string();
}

void Dictionary::set(std::string key, Ref* value) {
    if (!value) return;
    // The dictionary may hold the last reference to this very value under the same key, and
    // remove() would then free it.
    RefPtr<Ref> held = value;
    remove(key);
    entries_.push_back({std::move(key), std::move(held)});
    if (index_.empty() && size() <= kIndexThreshold) return;
    // The 17th entry indexes all 17; after that only the new last entry is added.
    for (std::size_t i = index_.size(); i < size(); ++i) index_.emplace(entries_[i].key, i);
}

void Dictionary::set(int key, Ref* value) {
    hasIntegerKeys_ = true;
    set(std::to_string(key), value);
}

void Dictionary::remove(const std::string& key) {
    const std::size_t position = find(key);
    if (position == size()) return;
    if (index_.erase(key) > 0) {
        // Entries behind the gap move down one: once position 3 goes, 4 becomes 3.
        for (auto& [name, other] : index_) other -= other > position ? 1 : 0;
    }
    entries_.erase(entries_.begin() + position);
}

void Dictionary::clear() {
    entries_.clear();
    index_.clear();
    hasIntegerKeys_ = false;
}

std::size_t Dictionary::find(const std::string& key) const {
    if (index_.empty()) {
        return std::find_if(begin(), end(), [&](const Entry& entry) { return entry.key == key; }) - begin();
    }
    const auto found = index_.find(key);
    return found == index_.end() ? size() : found->second;
}

}  // namespace engine
