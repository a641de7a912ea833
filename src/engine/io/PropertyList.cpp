#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

RefPtr<Ref> readValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (depth > kMaxDepth) return nullptr;
    if (kind == "true" || kind == "false") return makeOwned<String>(kind == "true" ? "1" : "0");
    if (kind == "string" || kind == "integer" || kind == "real" || kind == "date" || kind == "data") {
        return makeOwned<String>(element.child_value());
    }
    if (kind == "array") {
        auto array = makeOwned<Array>();
        for (const pugi::xml_node item : element.children()) array->add(readValue(item, depth + 1));
        return array;
    }
    if (kind == "dict") {
        auto dictionary = makeOwned<Dictionary>();
        for (const pugi::xml_node key : element.children("key")) {
            dictionary->set(key.child_value(), readValue(key.next_sibling(), depth + 1));
        }
        return dictionary;
    }
    return nullptr;
}

template <class T>
RefPtr<T> readRoot(const std::string& name) {
    const RefPtr<Ref> root = PropertyList::parse(Files::read(name).value_or(""));
    if (auto* wanted = dynamic_cast<T*>(root.get())) return wanted;
    return makeOwned<T>();
}

/// The element written for `value`; none for a kind that property lists do not hold.
pugi::xml_node writeValue(pugi::xml_node parent, const Ref* value) {
    pugi::xml_node element;
    if (const auto* text = dynamic_cast<const String*>(value)) {
        element = parent.append_child("string");
        element.text().set(text->c_str());
    } else if (const auto* array = dynamic_cast<const Array*>(value)) {
        element = parent.append_child("array");
        for (const Ref* item : *array) writeValue(element, item);
    } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        element = parent.append_child("dict");
        for (const auto& [key, item] : *dictionary) {
            if (const auto written = writeValue(element, item)) {
                element.insert_child_before("key", written).text().set(key.c_str());
            }
        }
    }
    return element;
}

struct StringWriter : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

}  // namespace

RefPtr<Dictionary> PropertyList::readDictionary(const std::string& name) {
    return readRoot<Dictionary>(name);
}

RefPtr<Array> PropertyList::readArray(const std::string& name) { return readRoot<Array>(name); }

RefPtr<Ref> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8)) return nullptr;
    return readValue(document.child("plist").first_child(), 0);
}

std::string PropertyList::serialize(const Dictionary& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    writeValue(list, &root);

    StringWriter writer;
    document.save(writer);
    return std::move(writer.text);
}

bool PropertyList::write(const Dictionary& root, const std::string& path) {
    return FileSystem::current().replace(path, serialize(root));
}

}  // namespace engine
