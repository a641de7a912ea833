#pragma once

#include "foundation/resolution/MVResolutionHelper.h"
#include "foundation/values/MVNumber.h"

// Layout constants that are declared once for each resolution type and read back as the one value
// that fits the device. Screens use them through Art.h.
namespace morvek {

/// A declaration takes effect when it is for the device's design family, and the last such one wins.
/// One for a resolution type is in art pixels and is divided by that type's content scale; one for a
/// family is in design units already.
template <class Derived, class Value>
class MVResValue : public engine::Ref {
public:
    static Derived* create() { return engine::makePooled<Derived>(); }

protected:
    template <class Given>
    void declare(const Given& given, MVResolutionType type) {
        declare(Derived::scaled(given, MVResolutionHelper::getFitContentScale(type)),
                MVResolutionHelper::getFitResolutionType(type));
    }
    template <class Given>
    void declare(const Given& given, MVFitResolutionType family) {
        if (family != MVResolutionHelper::sharedResolutionHelper()->getFitResolutionType()) return;
        if constexpr (std::is_same_v<Value, MVNumber>) {
            value.setValue(given);
        } else {
            value = given;
        }
    }

    Value value{};
};

class MVResPoint : public MVResValue<MVResPoint, engine::Vec2> {
public:
    static engine::Vec2 scaled(engine::Vec2 point, float scale) { return point / scale; }

    void setPoint(engine::Vec2 point, auto type) { declare(point, type); }
    engine::Vec2 getPoint() const { return value; }
};

class MVResSize : public MVResValue<MVResSize, engine::Size> {
public:
    static engine::Size scaled(engine::Size size, float scale) { return size / scale; }

    void setSize(engine::Size size, auto type) { declare(size, type); }
    engine::Size getSize() const { return value; }
};

class MVResRect : public MVResValue<MVResRect, engine::Rect> {
public:
    static engine::Rect scaled(const engine::Rect& rect, float scale) {
        return {rect.origin / scale, rect.size / scale};
    }

    void setRect(const engine::Rect& rect, auto type) { declare(rect, type); }
    engine::Rect getRect() const { return value; }
};

class MVResString : public MVResValue<MVResString, std::string> {
public:
    static std::string scaled(const std::string& text, float) { return text; }

    void setString(const std::string& text, auto type) { declare(text, type); }
    const std::string& getString() const { return value; }
};

class MVResNumber : public MVResValue<MVResNumber, MVNumber> {
public:
    static bool scaled(bool flag, float) { return flag; }
    static float scaled(int number, float scale) { return static_cast<float>(number) / scale; }
    static float scaled(float number, float scale) { return number / scale; }
    static double scaled(double number, float scale) { return number / scale; }

    void setNumber(auto number, auto type) { declare(number, type); }
    int intValue() const { return value.intValue(); }
    float floatValue() const { return value.floatValue(); }
    double doubleValue() const { return value.doubleValue(); }
    bool boolValue() const { return value.boolValue(); }
};

}  // namespace morvek
