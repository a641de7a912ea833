#pragma once

#include "engine/core/Values.h"

namespace morvek {

/// Tolerant look-ups in dictionaries from property lists and JSON. A key with slashes is a path
/// through nested dictionaries, texts are read as the kind asked for, and any argument may be null.
class MVDictionaryUtil {
public:
    using Dictionary = engine::Dictionary;

    static engine::Ref* tryToGetObjectValue(const Dictionary* dictionary, const char* key);

    static int tryToGetIntValue(const Dictionary* dictionary, const char* key, int fallback = 0);
    static float tryToGetFloatValue(const Dictionary* dictionary, const char* key);
    static double tryToGetDoubleValue(const Dictionary* dictionary, const char* key);
    static bool tryToGetBoolValue(const Dictionary* dictionary, const char* key, bool fallback = false);
    /// Anything but a text is given as its whole number, so an absent key reads "0". The fallback
    /// answers only for a null dictionary or key.
    static engine::String* tryToGetStringValue(const Dictionary* dictionary, const char* key,
                                               const char* fallback = nullptr);
    static Dictionary* tryToGetDictionaryValue(const Dictionary* dictionary, const char* key);
    static engine::Array* tryToGetArrayValue(const Dictionary* dictionary, const char* key,
                                             engine::Array* fallback = nullptr);
};

}  // namespace morvek
