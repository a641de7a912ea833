#include "ui/kit/extra/MVDashLinePos.h"

#include "foundation/util/MVStringUtil.h"

using namespace engine;

bool MVDashLinePos::init(String* text) {
    const Array* pieces = morvek::MVStringUtil::componentsSeparatedByString(text, ",");
    if (!pieces || pieces->empty()) return false;
    const auto number = [pieces](std::size_t index) {
        const auto* piece = pieces->at<String>(index);
        return piece ? piece->intValue() : 0;
    };
    row = number(0);
    col = number(1);
    direction = number(2);
    return true;
}
