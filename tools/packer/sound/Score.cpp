/*
 * Turns score rows into one finished mono track. Voice rows are parsed into notes, played and
 * summed into a shared mix, which then gets echoes, an optional loop wrap and its final level.
 * Rows are read in order, so a tempo row affects only the voices below it, while loop, room and
 * level apply to the whole mix wherever they stand.
 */
#include "packer/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace packer {
namespace {

/// Loudness is the mean power of the loudest fifth of a second. The peak limit leaves room for the
/// many effects that play at once.
constexpr std::size_t kLoudnessWindow = kSampleRate / 5;
constexpr float kHighestPeak = 0.45f;
constexpr float kSilence = 0.001f;

struct Settings {
    double secondsPerBeat = 1;
    /// In beats; 0 for a sound that ends.
    double loop = 0;
    double room = 0.12;
    /// In decibels below full scale.
    double level = -21;
};

/// "A4", "F#5" or "Bb3".
double pitchOf(const std::string& name) {
    // The position in this string is the number of semitones above C, with blanks for the black
    // keys. Bb3 gives 11 - 1 - 9 = 1 semitone above A, one octave below A4: 440 * 2^(1/12 - 1),
    // about 233 Hz.
    const std::size_t step = std::string_view("C D EF G A B").find(name.at(0));
    if (step == std::string_view::npos || name.size() < 2) throw SourceError('"' + name + "\" is no note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = toNumber(name.substr(accidental ? 2 : 1));
    return 440 * std::exp2((static_cast<double>(step) + accidental - 9) / 12 + octave - 4);
}

std::size_t toSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

void mixIn(Samples& mix, const Samples& sound, std::size_t start, double volume) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * static_cast<float>(volume);
}

// The cells are instrument, start beat, beats per step, volume and notes. In "A4 - . C5+E5", A4
// lasts two steps, the third is silent and the fourth is a chord; "A4>C5" glides.
void addVoice(Samples& mix, const Row& row, double secondsPerBeat) {
    const double start = toNumber(row[1]) * secondsPerBeat;
    const double step = toNumber(row[2]) * secondsPerBeat;
    std::vector<std::string> words;
    std::istringstream line(row[4]);
    for (std::string word; line >> word;) words.push_back(word);

    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "." || words[i] == "-") continue;
        std::size_t end = i + 1;
        while (end < words.size() && words[end] == "-") ++end;
        for (const std::string& name : split(words[i], '+')) {
            const std::vector<std::string> glide = split(name, '>');
            const Note note{pitchOf(glide.front()), pitchOf(glide.back()),
                            step * static_cast<double>(end - i)};
            // Each start is computed from the step index, so rounding to whole samples can't add
            // up over a long line.
            mixIn(mix, play(row[0], note), toSamples(start + step * static_cast<double>(i)),
                  toNumber(row[3]));
        }
    }
}

/// Four damped echoes of unrelated lengths.
void addRoom(Samples& mix, double amount) {
    // One more second gives the echoes room to die away.
    mix.resize(mix.size() + kSampleRate);
    // Every echo is fed from this copy; reading the mix would send the earlier echoes through the
    // later ones.
    const Samples dry = mix;
    for (const std::size_t length : {1687, 2053, 2473, 2999}) {
        Samples echo(dry.size());
        float damped = 0;
        for (std::size_t i = length; i < dry.size(); ++i) {
            // Moving only part of the way to the new value dulls the echo a little more on each
            // pass, and the feedback of 0.68 makes it fade.
            damped += 0.45f * (dry[i - length] + 0.68f * echo[i - length] - damped);
            echo[i] = damped;
        }
        mixIn(mix, echo, 0, amount / 2);
    }
}

/// What rings on past the end comes back at the start, so that the loop has no seam.
void wrapAround(Samples& mix, std::size_t length) {
    // A tail longer than the loop folds over repeatedly: with length 100, samples 100 and 200 both
    // land on 0. A mix shorter than the loop is padded with silence by the resize.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void setLevel(Samples& mix, double decibels) {
    double power = 0;
    double loudest = 0;
    float peak = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // A running sum: the newest square enters and the one leaving the window is taken out.
        // Sounds shorter than the window are still divided by its full length, so they count as
        // quieter.
        power +=
            mix[i] * mix[i] - (i < kLoudnessWindow ? 0 : mix[i - kLoudnessWindow] * mix[i - kLoudnessWindow]);
        loudest = std::max(loudest, power / kLoudnessWindow);
        peak = std::max(peak, std::abs(mix[i]));
    }
    if (peak == 0) throw SourceError("it is silent");
    const float gain =
        std::min(static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest)), kHighestPeak / peak);
    for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples perform(const std::vector<Row>& score) {
    Settings settings;
    Samples mix;
    for (const Row& row : score) {
        if (row.size() == 5) {
            addVoice(mix, row, settings.secondsPerBeat);
        } else if (row.size() == 2 && row[0] == "tempo") {
            settings.secondsPerBeat = 60 / toNumber(row[1]);
        } else if (row.size() == 2 && (row[0] == "loop" || row[0] == "room" || row[0] == "level")) {
            (row[0] == "loop"   ? settings.loop
             : row[0] == "room" ? settings.room
                                : settings.level) = toNumber(row[1]);
        } else {
            throw SourceError("the row " + row[0] + " is neither a voice nor a setting");
        }
    }
    // The order matters: echoes must exist before the wrap to carry over the seam, and the level
    // is measured on the wrapped sound. Trimming comes last, so kSilence is compared with final
    // volumes, and loops keep their exact length.
    addRoom(mix, settings.room);
    if (settings.loop > 0) wrapAround(mix, toSamples(settings.loop * settings.secondsPerBeat));
    setLevel(mix, settings.level);
    while (settings.loop == 0 && std::abs(mix.back()) < kSilence) mix.pop_back();
    return mix;
}

}  // namespace packer
