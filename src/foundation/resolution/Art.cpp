/*
 * Each number is declared to an MVResNumber for types 6, 7 and 8, which keeps the one that fits
 * the device's family. Points and sizes take the same path, one coordinate at a time.
 */
#include "foundation/resolution/Art.h"

#include "foundation/resolution/MVResValues.h"

using namespace engine;
using namespace morvek;

namespace {

MVResolutionType deviceType() { return MVResolutionHelper::sharedResolutionHelper()->getResolutionType(); }

}  // namespace

float art(float pixels) { return art(pixels, pixels, pixels); }

float art(float small, float regular, float tall) {
    MVResNumber number;
    number.setNumber(small, Resolution480x800Dense);
    number.setNumber(regular, Resolution768x1280);
    // These types divide by 1.6, so 160 art pixels become 100 design units.
    number.setNumber(tall, Resolution768x1536);
    return number.floatValue();
}

Vec2 artPoint(float x, float y) { return {art(x), art(y)}; }

Vec2 artPoint(Vec2 small, Vec2 regular, Vec2 tall) {
    return {art(small.x, regular.x, tall.x), art(small.y, regular.y, tall.y)};
}

Size artSize(float width, float height) { return {art(width), art(height)}; }

bool isTallScreen() { return deviceType() == Resolution768x1536; }

float backdropScale() {
    // The same range for which getFitContentScale gives 1.6.
    return deviceType() >= Resolution480x800Dense && deviceType() <= Resolution768x1536 ? 1.6f : 1;
}
