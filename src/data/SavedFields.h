#pragma once

#include "data/EncryptValue.h"
#include "foundation/coding/MVCoder.h"

// A saved class lists its plain fields once, in a template that takes either of these two:
//
//     void StarData::codeFields(auto code) { code("posX", posX); }
//
// A key that is missing leaves its field as it is, or gives it the third argument.

struct FieldWriter {
    void operator()(const char* key, bool value, bool = false) const { coder.encodeBoolForKey(value, key); }
    void operator()(const char* key, int value) const { coder.encodeIntForKey(value, key); }
    void operator()(const char* key, double value) const { coder.encodeDoubleForKey(value, key); }
    void operator()(const char* key, const EncryptValue<int>& value) const {
        coder.encodeIntForKey(value, key);
    }

    morvek::MVCoder& coder;
};

struct FieldReader {
    void operator()(const char* key, bool& field, bool missing) const {
        field = coder.decodeBoolForKey(key, missing);
    }
    void operator()(const char* key, bool& field) const { field = coder.decodeBoolForKey(key, field); }
    void operator()(const char* key, double& field) const { field = coder.decodeDoubleForKey(key, field); }
    /// Integers, masked or not, and enumerations.
    template <class Whole>
    void operator()(const char* key, Whole& field) const {
        field = static_cast<Whole>(coder.decodeIntForKey(key, field));
    }

    const morvek::MVCoder& coder;
};
