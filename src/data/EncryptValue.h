#pragma once

#include <climits>

#include "foundation/util/MVRandomHelper.h"

/// An integer that never lies in memory as itself, so that a memory editor cannot find it by value.
template <class T>
class EncryptValue {
public:
    EncryptValue(T value) { *this = value; }
    EncryptValue(const EncryptValue& other) : EncryptValue(static_cast<T>(other)) {}

    EncryptValue& operator=(const EncryptValue& other) { return *this = static_cast<T>(other); }
    EncryptValue& operator=(T value) {
        mask = static_cast<T>(morvek::MVRandomHelper::randomInt(INT_MAX));
        masked = value ^ mask;
        return *this;
    }
    operator T() const { return masked ^ mask; }

private:
    T masked = 0;
    T mask = 0;
};
