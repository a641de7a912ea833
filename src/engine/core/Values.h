#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

// The reference-counted value classes that property lists, JSON and saved records are made of.
namespace engine {

class String : public Ref {
public:
    static String* create(std::string text) { return makePooled<String>(std::move(text)); }
    explicit String(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }

    int intValue() const;
    /// Reads at most seven decimals; an exponent after them still counts.
    double doubleValue() const;
    /// False for the empty text, "0" and "false".
    bool boolValue() const;

private:
    std::string text_;
};

template <class T>
class Box : public Ref {
public:
    static Box* create(T value) { return makePooled<Box>(value); }
    explicit Box(T value) : value_(value) {}

    T value() const { return value_; }

private:
    T value_;
};

using Integer = Box<int>;
using Float = Box<float>;
using Double = Box<double>;
using Bool = Box<bool>;

/// A list of objects. It holds no nulls: adding one does nothing.
class Array : public Ref {
public:
    static Array* create() { return makePooled<Array>(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Null when the index is out of range or the item is not a T.
    template <class T = Ref>
    T* at(std::size_t index) const {
        return index < items_.size() ? dynamic_cast<T*>(items_[index].get()) : nullptr;
    }
    bool contains(const Ref* item) const;

    void add(Ref* item) { insert(items_.size(), item); }
    void insert(std::size_t index, Ref* item);
    void removeAt(std::size_t index);
    void clear() { items_.clear(); }

private:
    std::vector<RefPtr<Ref>> items_;
};

/// A map that iterates in insertion order; a key that is stored again moves to the end. Keys are
/// texts or integers, and an integer key is listed as its decimal text. Storing null does nothing.
class Dictionary : public Ref {
public:
    struct Entry {
        std::string key;
        RefPtr<Ref> value;
    };

    static Dictionary* create() { return makePooled<Dictionary>(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool hasIntegerKeys() const { return hasIntegerKeys_; }

    /// Null when the key is absent or its value is not a T.
    template <class T = Ref>
    T* get(const std::string& key) const {
        const std::size_t position = find(key);
        return position < entries_.size() ? dynamic_cast<T*>(entries_[position].value.get()) : nullptr;
    }
    template <class T = Ref>
    T* get(int key) const {
        return get<T>(std::to_string(key));
    }
    /// The text under `key`; empty when there is none.
    std::string text(const std::string& key) const;

    void set(std::string key, Ref* value);
    void set(int key, Ref* value);
    void remove(const std::string& key);
    void remove(int key) { remove(std::to_string(key)); }
    void clear();

private:
    std::size_t find(const std::string& key) const;

    std::vector<Entry> entries_;
    /// Key to position. Most dictionaries are tiny and faster without, so it stays empty until needed.
    std::unordered_map<std::string, std::size_t> index_;
    bool hasIntegerKeys_ = false;
};

}  // namespace engine
