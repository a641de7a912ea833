#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that is revealed from its left edge by a percentage.
class ProgressBar : public Sprite {
public:
    /// Empty at first. A missing frame gives a bar that shows nothing.
    static ProgressBar* create(const std::string& frameName);

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float percentage_ = 0;
};

}  // namespace engine
