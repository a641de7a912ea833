#pragma once

#include "engine/core/Values.h"
#include "foundation/coding/MVCoding.h"

namespace morvek {

/// Typed access to the dictionary that one saved object is written into or read from.
///
/// Encoding a null stores nothing. A decoder gives its fallback when the key is absent or holds
/// another kind; any number answers all five numeric decoders.
class MVCoder : public engine::Ref {
public:
    using Array = engine::Array;
    using Dictionary = engine::Dictionary;
    using String = engine::String;
    using Key = const std::string&;

    static MVCoder* create(Dictionary* dictionary = nullptr) {
        return engine::makePooled<MVCoder>(dictionary);
    }
    explicit MVCoder(Dictionary* dictionary = nullptr);

    Dictionary* getEncodeDic() const { return dictionary_; }

    void encodeIntForKey(int value, Key key);
    void encodeFloatForKey(float value, Key key);
    void encodeDoubleForKey(double value, Key key);
    void encodeInt64ForKey(long long value, Key key);
    void encodeBoolForKey(bool value, Key key);
    void encodeStringForKey(String* text, Key key) { dictionary_->set(key, text); }
    void encodeStringForKey(const std::string& text, Key key) {
        encodeStringForKey(String::create(text), key);
    }
    void encodeDictionaryForKey(const Dictionary* dictionary, Key key) {
        encodeDictionaryForKeyTo(dictionary, key, dictionary_);
    }
    void encodeArrayForKey(const Array* array, Key key) { encodeArrayForKeyTo(array, key, dictionary_); }
    void encodeObjectForKey(MVCoding* object, Key key) { dictionary_->set(key, getObjectDictionary(object)); }

    static void encodeDictionaryForKeyTo(const Dictionary* dictionary, Key key, Dictionary* target);
    static void encodeArrayForKeyTo(const Array* array, Key key, Dictionary* target);
    static void encodeDictionaryToArray(const Dictionary* dictionary, Array* target);
    static void encodeArrayToArray(const Array* array, Array* target);

    int decodeIntForKey(Key key, int fallback = 0) const;
    float decodeFloatForKey(Key key, float fallback = 0) const;
    double decodeDoubleForKey(Key key, double fallback = 0) const;
    long long decodeInt64ForKey(Key key, long long fallback = 0) const;
    bool decodeBoolForKey(Key key, bool fallback = false) const;
    String* decodeStringForKey(Key key, String* fallback = nullptr) const { return valueOr(key, fallback); }
    /// The same for a field that is plain text.
    std::string decodeTextForKey(Key key, const std::string& fallback) const;
    /// Saved objects inside these two come as MVCoders.
    Dictionary* decodeDictionaryForKey(Key key, Dictionary* fallback = nullptr) const {
        return valueOr(key, fallback);
    }
    Array* decodeArrayForKey(Key key, Array* fallback = nullptr) const { return valueOr(key, fallback); }
    MVCoder* decodeObjectForKey(Key key) const { return dictionary_->get<MVCoder>(key); }

    /// A new T filled from `value`; null unless that is an MVCoder.
    template <class T>
    static T* restore(Ref* value) {
        auto* coder = dynamic_cast<MVCoder*>(value);
        T* object = coder ? engine::makePooled<T>() : nullptr;
        if (object) object->initWithCoder(coder);
        return object;
    }

    /// Copies that JSON can hold: saved objects become wrapper dictionaries, and what has no JSON form
    /// is left out. Null gives null, here and below.
    static Dictionary* getEncodeDictionary(const Dictionary* dictionary);
    static Array* getEncodeArray(const Array* array);
    static Dictionary* getObjectDictionary(MVCoding* object);

    /// Copies in which every wrapper dictionary has become an MVCoder.
    static Dictionary* getDecodeDictionary(const Dictionary* dictionary);
    static Array* getDecodeArray(const Array* array);
    static MVCoder* getDecodeObject(const Dictionary* dictionary);

private:
    template <class T>
    T* valueOr(Key key, T* fallback) const {
        T* value = dictionary_->get<T>(key);
        return value ? value : fallback;
    }

    engine::RefPtr<Dictionary> dictionary_;
};

}  // namespace morvek
