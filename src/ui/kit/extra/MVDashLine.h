#pragma once

#include "engine/scene/Node.h"

/// A white dashed line through a list of points. The pattern carries on round the corners, and can
/// crawl along the line.
class MVDashLine : public engine::Node {
public:
    static MVDashLine* create(float width, float length, float stipple, float speed) {
        return engine::make<MVDashLine>(width, length, stipple, speed);
    }
    static MVDashLine* create(engine::Vec2 from, engine::Vec2 to, float width, float length, float stipple,
                              float speed) {
        return engine::make<MVDashLine>(from, to, width, length, stipple, speed);
    }
    using Node::init;
    bool init(float pixels, float dash, float gap, float percentPerSecond);
    bool init(engine::Vec2 from, engine::Vec2 to, float pixels, float dash, float gap,
              float percentPerSecond);

    /// The line ends early where a point repeats the one before it.
    void addPath(engine::Vec2 point) { points.push_back(point); }

    void startAnimation();
    void stopAnimation();

    /// In the screen's pixels, whatever the node's scale.
    virtual float getWidth() const { return lineWidth; }
    virtual void setWidth(float pixels) { lineWidth = pixels; }
    virtual float getLength() const { return length; }
    virtual void setLength(float dash) { length = dash; }
    virtual float getStipple() const { return stipple; }
    virtual void setStipple(float gap) { stipple = gap; }
    /// In percent of one dash and gap a second.
    virtual float getSpeed() const { return speed; }
    virtual void setSpeed(float percentPerSecond) { speed = percentPerSecond; }

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    void update(float dt);

    float lineWidth = 0;
    float length = 0;
    float stipple = 0;
    float speed = 0;
    std::vector<engine::Vec2> points;
    /// Where in the pattern the line starts, in percent.
    float phase = 0;
};
