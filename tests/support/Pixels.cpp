/*
 * Supplies plain coloured nodes for a scene and compares the drawn frame with the colours expected
 * at given world points.
 */
#include "support/Pixels.h"

using namespace engine;

Node* block(Color color, Rect area, int opacity) {
    Node* layer = ColorLayer::create(color, opacity, area.size);
    layer->setPosition(area.origin);
    return layer;
}

void expectColors(Stage& stage, const std::vector<std::pair<Vec2, Color>>& points) {
    const Image image = stage.capture();
    for (const auto& [point, color] : points) {
        const Vec2 at = Director::shared().view().toFrame(point);
        const Pixel pixel = image.at(static_cast<int>(at.x), static_cast<int>(at.y));
        // Each channel may be off by 2, so 253 passes for 255 and 252 does not. Alpha is not
        // compared.
        EXPECT_LE(
            std::max({std::abs(pixel.r - color.r), std::abs(pixel.g - color.g), std::abs(pixel.b - color.b)}),
            2)
            << "at " << point.x << ", " << point.y << ": " << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b;
    }
}
