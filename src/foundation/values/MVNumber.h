#pragma once

#include "engine/core/Values.h"

namespace morvek {

/// A number that can be read as any kind, and remembers which kind it was made from. Views that
/// cannot hold the value saturate.
class MVNumber : public engine::Ref {
public:
    enum ValueType { kBool, kInt, kFloat, kDouble, kInt64 };

    static MVNumber* create() { return engine::makePooled<MVNumber>(); }
    template <class Value>
    static MVNumber* create(Value value) {
        MVNumber* number = create();
        number->setValue(value);
        return number;
    }

    void setValue(bool value);
    void setValue(int value);
    void setValue(float value);
    void setValue(double value);
    void setValue(long long value);
    /// Text carries no kind: all but "true" and "false" count as whole numbers, though the float and
    /// double views keep the fraction. Null gives 0.
    void setValue(const engine::String* text);

    ValueType valueType() const { return type_; }
    bool boolValue() const { return flag_; }
    int intValue() const;
    float floatValue() const;
    double doubleValue() const { return real_; }
    long long int64Value() const { return whole_; }

private:
    void assign(ValueType type, double real, long long whole);

    ValueType type_ = kInt;
    bool flag_ = false;
    double real_ = 0;
    long long whole_ = 0;
};

}  // namespace morvek
