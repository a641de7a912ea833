#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that is drawn anew for each particle: `base`, give or take up to `variance`.
struct Spread {
    float base = 0;
    float variance = 0;
};

struct ParticleSettings {
    static constexpr float kEndless = -1;

    /// How many particles may live at once.
    unsigned budget = 0;
    /// Seconds of emission. Any negative value but kEndless emits for one step.
    float duration = kEndless;
    /// Particles a second; may be infinite.
    float emissionRate = 0;
    Spread life{};
    /// In degrees, counter-clockwise from the right.
    Spread angle{};
    Spread speed{};
    Vec2 gravity{};
    Spread startSize{};
    Spread endSize{};
    Tint startColor{};
    Tint endColor{};
    BlendFunc blend{};
};

/// Throws square particles from its position and lets gravity pull them. Particles stay where they
/// are when the emitter moves. The node remains when the last one has died.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const ParticleSettings& settings) {
        return makeWith<ParticleSystem>(&ParticleSystem::start, settings);
    }

    /// False for a budget of 0.
    bool start(const ParticleSettings& settings);
    void stopEmitting() { isEmitting_ = false; }

    const ParticleSettings& settings() const { return settings_; }
    void setTexture(Texture* texture) { frame_ = texture ? SpriteFrame::whole(texture) : nullptr; }
    Texture* texture() const { return frame_ ? frame_->texture.get() : nullptr; }
    std::size_t particleCount() const { return particles_.size(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        /// In the parent's space.
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
    };

    void step(float seconds);
    void emit(float seconds);

    ParticleSettings settings_;
    RefPtr<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine
