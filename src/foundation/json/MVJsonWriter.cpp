/*
 * Serialises a dictionary or an array by walking its values and appending to json_, the buffer
 * that all steps share. stringWithObject resets the trace, the depth and the buffer; appendObject
 * then chooses the method by dynamic type, and containers call it again for their contents. The
 * first failure stops the walk, and the half-written text stays in the buffer, unreturned, until
 * the next call clears it.
 */
#include "foundation/json/MVJsonWriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "foundation/values/MVNull.h"

using namespace engine;

namespace morvek {

String* MVJsonWriter::stringWithObject(const Ref* value) {
    clearErrorTrace();
    depth = 0;
    json_.clear();
    // Both casts fail for null, so null is refused like a bare number or string. The fragment
    // error below is also added when a nested value fails, on top of the more exact cause.
    const bool isContainer = dynamic_cast<const Dictionary*>(value) || dynamic_cast<const Array*>(value);
    if (isContainer && appendObject(value)) return String::create(std::move(json_));
    fail(JsonFragment, "Not valid type for JSON");
    return nullptr;
}

bool MVJsonWriter::appendObject(const Ref* value) {
    if (const auto* number = dynamic_cast<const MVNumber*>(value)) return appendNumber(*number);
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(value)) return appendDictionary(*dictionary);
    if (const auto* array = dynamic_cast<const Array*>(value)) return appendArray(*array);
    if (const auto* text = dynamic_cast<const String*>(value)) {
        appendString(text->text());
    } else if (dynamic_cast<const MVNull*>(value)) {
        appendNull();
    } else {
        // A null pointer ends here too: the word null is written for an MVNull object, not for an
        // absent one.
        return fail(JsonUnsupported, "JSON serialisation not supported");
    }
    return true;
}

bool MVJsonWriter::appendDictionary(const Dictionary& dictionary) {
    if (!descend()) return false;
    json_ += '{';
    bool isFirst = true;
    for (const auto& [key, value] : dictionary) {
        // Asked inside the loop, so an empty dictionary is written as {} whatever its kind of
        // keys.
        if (dictionary.hasIntegerKeys()) return fail(JsonUnsupported, "JSON object key must be string");
        // The exchange passes true for the first item and false from then on, which puts commas
        // between items and none after the last.
        beginItem(std::exchange(isFirst, false));
        appendString(key);
        json_ += humanReadable() ? " : " : ":";
        if (!appendObject(value))
            return fail(JsonUnsupported, format("Unsupported value for key %s in object", key.c_str()));
    }
    close('}', dictionary.empty());
    return true;
}

bool MVJsonWriter::appendArray(const Array& array) {
    if (!descend()) return false;
    json_ += '[';
    bool isFirst = true;
    for (const Ref* element : array) {
        beginItem(std::exchange(isFirst, false));
        if (!appendObject(element)) return false;
    }
    close(']', array.empty());
    return true;
}

bool MVJsonWriter::appendNumber(const MVNumber& number) {
    switch (number.valueType()) {
        case MVNumber::kBool: json_ += number.boolValue() ? "true" : "false"; return true;
        case MVNumber::kInt:
        case MVNumber::kInt64: json_ += std::to_string(number.int64Value()); return true;
        default:
            // JSON has no words for these, and a text that held them could not be read back.
            if (!std::isfinite(number.doubleValue()))
                return fail(JsonUnsupported, "JSON serialisation not supported");
            // Fixed notation with six decimals: 1.5 is written as 1.500000.
            json_ += format("%f", number.doubleValue());
            return true;
    }
}

void MVJsonWriter::appendString(const std::string& text) {
    // The parameter is unsigned so that UTF-8 bytes from 0x80 up compare as large values and count
    // as plain; as signed chars they would fall below the space and be escaped.
    const auto isPlain = [](unsigned char byte) { return byte >= ' ' && byte != '"' && byte != '\\'; };
    json_ += '"';
    for (auto run = text.begin(); run != text.end();) {
        const auto special = std::find_if_not(run, text.end(), isPlain);
        json_.append(run, special);
        if (special == text.end()) break;

        const std::size_t index = std::string_view("\"\\\b\t\n\f\r").find(*special);
        json_ += index == std::string_view::npos ? format("\\u%04x", *special)
                                                 : std::string{'\\', "\"\\btnfr"[index]};
        run = special + 1;
    }
    json_ += '"';
}

void MVJsonWriter::beginItem(bool isFirst) {
    if (!isFirst) json_ += ',';
    indent();
}

// Takes back the level that descend added, so it must run once for each container that is written
// to its end. An empty one keeps its brackets together.
void MVJsonWriter::close(char bracket, bool isEmpty) {
    --depth;
    if (!isEmpty) indent();
    json_ += bracket;
}

void MVJsonWriter::indent() {
    if (humanReadable()) json_ += std::string(std::size_t{2} * depth, ' ') + '\n';
}

}  // namespace morvek
