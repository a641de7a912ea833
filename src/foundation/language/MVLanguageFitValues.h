/*
 * Stores one value out of several per-language declarations, so callers can declare them all and
 * read a single result. The typed classes forward their setters to declare and their getters to
 * value. The choice is made while declaring, so the language must be set first; a later change
 * does not alter an existing object.
 */
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/values/MVNumber.h"

// Values that are declared for several languages and read back for the current one.
namespace morvek {

/// Keeps what was declared for the current language and, to fall back on, for English.
template <class Derived, class Value>
class MVLanguageFitValue : public engine::Ref {
public:
    static Derived* create() { return engine::makePooled<Derived>(); }

protected:
    void declare(const Value& given, MVLanguageType language) {
        // When English is current, one declaration fills both members. Declarations for languages
        // that are neither current nor English are dropped.
        if (language == MVLanguageHelper::getCurrentLanguage()) own = given;
        if (language == LanguageEnglish) fallback = given;
    }
    const Value& value() const { return own ? *own : fallback; }

    std::optional<Value> own;
    Value fallback{};
};

class MVLanguageFitPoint : public MVLanguageFitValue<MVLanguageFitPoint, engine::Vec2> {
public:
    void setPoint(engine::Vec2 point, MVLanguageType language) { declare(point, language); }
    engine::Vec2 getPoint() const { return value(); }
};

class MVLanguageFitSize : public MVLanguageFitValue<MVLanguageFitSize, engine::Size> {
public:
    void setSize(engine::Size size, MVLanguageType language) { declare(size, language); }
    engine::Size getSize() const { return value(); }
};

class MVLanguageFitRect : public MVLanguageFitValue<MVLanguageFitRect, engine::Rect> {
public:
    void setRect(const engine::Rect& rect, MVLanguageType language) { declare(rect, language); }
    engine::Rect getRect() const { return value(); }
};

class MVLanguageFitNumber : public MVLanguageFitValue<MVLanguageFitNumber, engine::RefPtr<MVNumber>> {
public:
    // Without this the fallback would be a null pointer, and the getters below dereference it when
    // nothing was declared.
    MVLanguageFitNumber() { fallback = MVNumber::create(); }

    // The parameter is generic so that the caller's own number type reaches MVNumber::create.
    void setNumber(auto number, MVLanguageType language) { declare(MVNumber::create(number), language); }
    int intValue() const { return value()->intValue(); }
    float floatValue() const { return value()->floatValue(); }
    double doubleValue() const { return value()->doubleValue(); }
    bool boolValue() const { return value()->boolValue(); }
};

}  // namespace morvek
