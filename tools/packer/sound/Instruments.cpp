/*
 * Synthesizes a single note as a sum of decaying sine partials, filtered noise or both. For each
 * sample, play finds the gliding pitch, advances one running phase that the partials share, adds
 * the noise and shapes the sum with an envelope. Phase and filter state last for one call, so
 * notes don't affect each other.
 */
#include "packer/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "packer/Source.h"

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPitch = 14000;

struct Partial {
    double ratio;
    double level;
    /// Seconds in which it falls to about a third.
    double decay;
};

struct Instrument {
    double attack;
    /// Seconds of fading once the note is let go.
    double release;
    std::vector<Partial> partials;
    /// Noise, filtered around the pitch, and how fast it dies.
    double noise = 0;
    double noiseDecay = 1;
    /// The depth of a slow vibrato, as a share of the pitch.
    double vibrato = 0;
};

// Values follow the field order of Instrument, and ratio, level, decay within a partial. The pad's
// 0.998 and 1.002 make a slow beating: at 500 Hz they sound at 499 and 501 Hz, which swells twice
// a second.
const std::map<std::string, Instrument> kInstruments{
    {"marimba", {0.002, 0.5, {{1, 1, 0.22}, {4, 0.25, 0.045}, {9.9, 0.05, 0.015}}}},
    {"bell", {0.002, 1.1, {{1, 1, 0.5}, {2, 0.22, 0.3}, {2.76, 0.12, 0.16}, {5.4, 0.06, 0.07}}}},
    {"chime", {0.001, 0.22, {{1, 1, 0.09}, {2.4, 0.3, 0.04}, {3.9, 0.12, 0.02}}}},
    {"harp", {0.004, 0.7, {{1, 1, 0.5}, {2, 0.38, 0.26}, {3, 0.16, 0.15}, {4, 0.06, 0.09}}}},
    {"bass", {0.012, 0.16, {{1, 1, 1.1}, {2, 0.45, 0.5}, {3, 0.15, 0.25}}}},
    {"pad", {0.45, 0.8, {{0.998, 0.5, 9}, {1.002, 0.5, 9}, {2.001, 0.16, 9}, {2.997, 0.05, 9}}}},
    {"flute", {0.05, 0.16, {{1, 1, 3}, {2, 0.16, 3}, {3, 0.06, 2}}, 0.03, 0.3, 0.004}},
    {"pop", {0.002, 0.05, {{1, 1, 0.05}, {2, 0.12, 0.02}}}},
    {"drum", {0.003, 0.25, {{1, 1, 0.16}, {2.3, 0.3, 0.06}}, 0.3, 0.03}},
    {"shaker", {0.008, 0.05, {}, 1, 0.03}},
    {"whoosh", {0.12, 0.2, {}, 1, 2}},
    {"blast", {0.003, 0.4, {}, 1, 0.22}},
};

/// White noise through a band-pass filter that follows the pitch.
class Breath {
public:
    double next(double pitch) {
        const double white = static_cast<double>(generator_()) / std::minstd_rand::max() * 2 - 1;
        // The cap holds this coefficient just below 1 (about 0.96 at 7000 Hz), because such a
        // filter turns unstable when tuned too high.
        const double tuning = 2 * std::sin(kTurn / 2 * std::min(pitch, 7000.0) / kSampleRate);
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - 0.6 * band_);
        // A lower pitch means a narrower band that passes less noise; the division evens out the
        // loudness.
        return band_ / std::sqrt(tuning);
    }

private:
    std::minstd_rand generator_;  // NOLINT(cert-msc51-cpp): every build must sound the same.
    double low_ = 0;
    double band_ = 0;
};

double smoothStep(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

}  // namespace

Samples play(const std::string& name, const Note& note) {
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw SourceError("there is no instrument \"" + name + '"');
    const Instrument& instrument = found->second;

    Samples samples(static_cast<std::size_t>((note.length + instrument.release) * kSampleRate));
    Breath breath;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Equal times cover equal intervals: halfway from 220 to 880 Hz is 440, not 550. Pitch and
        // length are divisors, so both must be above zero.
        const double pitch =
            note.pitch * std::pow(note.endPitch / note.pitch, std::min(time / note.length, 1.0));
        // Summing small steps keeps the wave continuous while the pitch moves; multiplying time by
        // the current pitch would make the phase jump.
        phase += kTurn * pitch * (1 + instrument.vibrato * std::sin(kTurn * 5 * time)) / kSampleRate;

        double value = instrument.noise * std::exp(-time / instrument.noiseDecay) * breath.next(pitch);
        for (const Partial& partial : instrument.partials) {
            if (pitch * partial.ratio > kHighestPitch) continue;
            value += partial.level * std::exp(-time / partial.decay) * std::sin(phase * partial.ratio);
        }
        // The second factor stays at 1 until the note is let go, since smoothStep clamps its
        // input.
        const double envelope =
            smoothStep(time / instrument.attack) * smoothStep(1 - (time - note.length) / instrument.release);
        samples[i] = static_cast<float>(value * envelope);
    }
    return samples;
}

}  // namespace packer
