#include "foundation/coding/MVCoder.h"

#include "foundation/values/MVNull.h"
#include "foundation/values/MVNumber.h"

using namespace engine;

namespace morvek {
namespace {

constexpr const char* kClassKey = "CodingClass";
constexpr const char* kValueKey = "CodingValue";
/// Whatever the object's own class: a reader knows that from the key it is found under.
constexpr const char* kClassName = "MVCoder";

Ref* encoded(Ref* value) {
    if (auto* object = dynamic_cast<MVCoding*>(value)) return MVCoder::getObjectDictionary(object);
    if (dynamic_cast<MVNumber*>(value) || dynamic_cast<String*>(value) || dynamic_cast<MVNull*>(value))
        return value;
    if (auto* dictionary = dynamic_cast<Dictionary*>(value)) return MVCoder::getEncodeDictionary(dictionary);
    if (auto* array = dynamic_cast<Array*>(value)) return MVCoder::getEncodeArray(array);
    if (auto* box = dynamic_cast<Integer*>(value)) return MVNumber::create(box->value());
    if (auto* box = dynamic_cast<Float*>(value)) return MVNumber::create(box->value());
    if (auto* box = dynamic_cast<Bool*>(value)) return MVNumber::create(box->value());
    return nullptr;
}

Ref* decoded(Ref* value) {
    if (auto* dictionary = dynamic_cast<Dictionary*>(value)) {
        const auto* fields = dictionary->get<Dictionary>(kValueKey);
        if (fields && dictionary->text(kClassKey) == kClassName) return MVCoder::getDecodeObject(fields);
        return MVCoder::getDecodeDictionary(dictionary);
    }
    auto* array = dynamic_cast<Array*>(value);
    return array ? MVCoder::getDecodeArray(array) : value;
}

Dictionary* converted(const Dictionary* source, Ref* (*convert)(Ref*)) {
    if (!source) return nullptr;
    Dictionary* copy = Dictionary::create();
    for (const auto& [key, value] : *source) copy->set(key, convert(value));
    return copy;
}

Array* converted(const Array* source, Ref* (*convert)(Ref*)) {
    if (!source) return nullptr;
    Array* copy = Array::create();
    for (Ref* value : *source) copy->add(convert(value));
    return copy;
}

template <class T>
T viewOr(const Dictionary& dictionary, MVCoder::Key key, T (MVNumber::*view)() const, T fallback) {
    const auto* number = dictionary.get<MVNumber>(key);
    return number ? (number->*view)() : fallback;
}

}  // namespace

MVCoder::MVCoder(Dictionary* dictionary) : dictionary_(dictionary ? dictionary : Dictionary::create()) {}

void MVCoder::encodeIntForKey(int value, Key key) { dictionary_->set(key, MVNumber::create(value)); }

void MVCoder::encodeFloatForKey(float value, Key key) { dictionary_->set(key, MVNumber::create(value)); }

void MVCoder::encodeDoubleForKey(double value, Key key) { dictionary_->set(key, MVNumber::create(value)); }

void MVCoder::encodeInt64ForKey(long long value, Key key) { dictionary_->set(key, MVNumber::create(value)); }

void MVCoder::encodeBoolForKey(bool value, Key key) { dictionary_->set(key, MVNumber::create(value)); }

void MVCoder::encodeDictionaryForKeyTo(const Dictionary* dictionary, Key key, Dictionary* target) {
    if (target) target->set(key, getEncodeDictionary(dictionary));
}

void MVCoder::encodeArrayForKeyTo(const Array* array, Key key, Dictionary* target) {
    if (target) target->set(key, getEncodeArray(array));
}

void MVCoder::encodeDictionaryToArray(const Dictionary* dictionary, Array* target) {
    if (target) target->add(getEncodeDictionary(dictionary));
}

void MVCoder::encodeArrayToArray(const Array* array, Array* target) {
    if (target) target->add(getEncodeArray(array));
}

int MVCoder::decodeIntForKey(Key key, int fallback) const {
    return viewOr(*dictionary_, key, &MVNumber::intValue, fallback);
}

float MVCoder::decodeFloatForKey(Key key, float fallback) const {
    return viewOr(*dictionary_, key, &MVNumber::floatValue, fallback);
}

double MVCoder::decodeDoubleForKey(Key key, double fallback) const {
    return viewOr(*dictionary_, key, &MVNumber::doubleValue, fallback);
}

long long MVCoder::decodeInt64ForKey(Key key, long long fallback) const {
    return viewOr(*dictionary_, key, &MVNumber::int64Value, fallback);
}

bool MVCoder::decodeBoolForKey(Key key, bool fallback) const {
    return viewOr(*dictionary_, key, &MVNumber::boolValue, fallback);
}

std::string MVCoder::decodeTextForKey(Key key, const std::string& fallback) const {
    const String* text = decodeStringForKey(key);
    return text ? text->text() : fallback;
}

Dictionary* MVCoder::getEncodeDictionary(const Dictionary* dictionary) {
    return converted(dictionary, encoded);
}

Array* MVCoder::getEncodeArray(const Array* array) { return converted(array, encoded); }

Dictionary* MVCoder::getObjectDictionary(MVCoding* object) {
    if (!object) return nullptr;
    MVCoder coder;
    object->encodeWithCoder(&coder);
    Dictionary* wrapper = Dictionary::create();
    wrapper->set(kClassKey, String::create(kClassName));
    wrapper->set(kValueKey, coder.getEncodeDic());
    return wrapper;
}

Dictionary* MVCoder::getDecodeDictionary(const Dictionary* dictionary) {
    return dictionary && dictionary->hasIntegerKeys() ? Dictionary::create() : converted(dictionary, decoded);
}

Array* MVCoder::getDecodeArray(const Array* array) { return converted(array, decoded); }

MVCoder* MVCoder::getDecodeObject(const Dictionary* dictionary) {
    return dictionary ? create(getDecodeDictionary(dictionary)) : nullptr;
}

}  // namespace morvek
