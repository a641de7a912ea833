/*
 * Simulates particles on a timer and draws them as tinted squares. start schedules step for every
 * frame; it emits, then moves and ages the particles and erases the dead, and draw blends size and
 * colour by the share of life spent. owed_ carries fractions of a particle from one step to the
 * next.
 */
#include "engine/scene/ParticleSystem.h"

#include <random>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Particles have a generator of their own, so that effects never shift the game's draws.
float pick(Spread spread) {
    static std::minstd_rand generator;  // NOLINT(cert-msc51-cpp): only looks depend on it.
    return spread.base + spread.variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

}  // namespace

bool ParticleSystem::start(const ParticleSettings& settings) {
    if (settings.budget == 0) return false;
    settings_ = settings;
    particles_.reserve(settings.budget);
    isEmitting_ = true;
    elapsed_ = owed_ = 0;
    schedule("particles", 0, [this](float seconds) { step(seconds); });
    return true;
}

void ParticleSystem::step(float seconds) {
    // An infinite rate times zero seconds is not a number, so an empty step emits nothing.
    if (isEmitting_ && seconds > 0) emit(seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // A life of 0 or less ends in the step that emitted it, so draw divides by a positive life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds) {
    const auto room = static_cast<float>(settings_.budget - particles_.size());
    // At 30 a second and steps of 1/60, half a particle is owed each time, so one appears every
    // second step. The cap lets an infinite rate just fill the room left.
    owed_ = std::min(room, owed_ + settings_.emissionRate * seconds);
    for (; owed_ >= 1; --owed_) {
        const float angle = radians(pick(settings_.angle));
        const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(settings_.speed);
        particles_.push_back({position(), velocity, 0, pick(settings_.life),
                              std::max(0.f, pick(settings_.startSize)),
                              std::max(0.f, pick(settings_.endSize))});
    }
    elapsed_ += seconds;
    if (settings_.duration != ParticleSettings::kEndless && elapsed_ > settings_.duration) stopEmitting();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    const Tint from = settings_.startColor;
    const Tint to = settings_.endColor;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const auto mix = [progress](float a, float b) { return a + (b - a) * progress; };
        const Tint tint{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
        const float side = mix(particle.startSize, particle.endSize);
        const Size size{side, side};
        // Subtracting the emitter's position turns the parent's space into an offset, and half the
        // side centres the square on it.
        renderer.drawFrame({state.transform, state.tint * tint}, *frame_,
                           {particle.position - position() - size.center(), size}, settings_.blend);
    }
}

}  // namespace engine
