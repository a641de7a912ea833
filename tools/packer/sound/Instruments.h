#pragma once

#include <string>
#include <vector>

namespace packer {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct Note {
    /// In hertz. The pitch glides from one to the other while the note is held.
    double pitch;
    double endPitch;
    /// Seconds that it is held; struck instruments ring on as long as they do.
    double length;
};

/// One note of the instrument of that name, starting and ending in silence.
Samples play(const std::string& instrument, const Note& note);

}  // namespace packer
