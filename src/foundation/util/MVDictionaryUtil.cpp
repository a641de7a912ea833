/*
 * Finds a value by key or path and converts it according to its class. The typed readers all go
 * through tryToGetObjectValue, which gives null for a missing value, so their casts fail and the
 * default is returned.
 */
#include "foundation/util/MVDictionaryUtil.h"

#include "foundation/util/MVStringUtil.h"
#include "foundation/values/MVNumber.h"

using namespace engine;

namespace morvek {

Ref* MVDictionaryUtil::tryToGetObjectValue(const Dictionary* dictionary, const char* key) {
    if (!dictionary || !key) return nullptr;
    std::vector<std::string> path;
    MVStringUtil::splitStr(key, "/", path);
    // A key without a slash is looked up as it stands, even when empty. One with a slash is only
    // ever read as a path.
    if (path.size() == 1) return dictionary->get(key);

    Ref* found = nullptr;
    for (const std::string& step : path) {
        // Reached when the step before gave no dictionary. This comes before the skipping of empty
        // steps, so "a/b/" finds b only if b is itself a dictionary.
        if (!dictionary) return nullptr;
        // Leading and doubled slashes do not count: "/a//b" is read as "a/b".
        if (step.empty()) continue;
        found = dictionary->get(step);
        dictionary = dynamic_cast<Dictionary*>(found);
    }
    return found;
}

int MVDictionaryUtil::tryToGetIntValue(const Dictionary* dictionary, const char* key, int fallback) {
    Ref* value = tryToGetObjectValue(dictionary, key);
    if (auto* text = dynamic_cast<String*>(value)) return text->intValue();
    if (auto* box = dynamic_cast<Integer*>(value)) return box->value();
    if (auto* number = dynamic_cast<MVNumber*>(value)) return number->intValue();
    // Used for a missing value or another class. A text never gets here, whatever it contains.
    return fallback;
}

float MVDictionaryUtil::tryToGetFloatValue(const Dictionary* dictionary, const char* key) {
    if (dynamic_cast<Double*>(tryToGetObjectValue(dictionary, key))) return 0;
    return MVNumber::create(tryToGetDoubleValue(dictionary, key))->floatValue();
}

double MVDictionaryUtil::tryToGetDoubleValue(const Dictionary* dictionary, const char* key) {
    Ref* value = tryToGetObjectValue(dictionary, key);
    if (auto* text = dynamic_cast<String*>(value)) return text->doubleValue();
    if (auto* box = dynamic_cast<Double*>(value)) return box->value();
    if (auto* box = dynamic_cast<Float*>(value)) return box->value();
    if (auto* number = dynamic_cast<MVNumber*>(value)) return number->doubleValue();
    return 0;
}

bool MVDictionaryUtil::tryToGetBoolValue(const Dictionary* dictionary, const char* key, bool fallback) {
    Ref* value = tryToGetObjectValue(dictionary, key);
    if (auto* text = dynamic_cast<String*>(value))
        return text->text() == "true" || text->text() == "1" || text->text() == "TRUE";
    if (auto* box = dynamic_cast<Bool*>(value)) return box->value();
    if (auto* number = dynamic_cast<MVNumber*>(value)) return number->boolValue();
    return fallback;
}

String* MVDictionaryUtil::tryToGetStringValue(const Dictionary* dictionary, const char* key,
                                              const char* fallback) {
    if (!dictionary || !key) return fallback ? String::create(fallback) : nullptr;
    auto* text = dynamic_cast<String*>(tryToGetObjectValue(dictionary, key));
    // The whole number comes from the int reader, so an Integer of 7 reads "7" and a nested
    // dictionary reads "0".
    return text ? text : String::create(std::to_string(tryToGetIntValue(dictionary, key)));
}

Dictionary* MVDictionaryUtil::tryToGetDictionaryValue(const Dictionary* dictionary, const char* key) {
    return dynamic_cast<Dictionary*>(tryToGetObjectValue(dictionary, key));
}

Array* MVDictionaryUtil::tryToGetArrayValue(const Dictionary* dictionary, const char* key, Array* fallback) {
    auto* array = dynamic_cast<Array*>(tryToGetObjectValue(dictionary, key));
    // The fallback also replaces a value that is present but not an array.
    return array ? array : fallback;
}

}  // namespace morvek
