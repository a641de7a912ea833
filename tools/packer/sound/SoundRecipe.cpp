/*
 * Builds an MP3 from a score: the table is read and performed, then the samples are encoded in
 * memory and returned under the job's stem. Performing happens before the lock is taken, so only
 * the encoding of parallel jobs is serialized.
 */
#include <lame/lame.h>

#include <mutex>

#include "packer/Owned.h"
#include "packer/Recipe.h"
#include "packer/sound/Score.h"

namespace packer {
namespace {

std::string encodeMp3(const Samples& samples) {
    const auto encoder = own(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_brate(encoder.get(), 128);
    if (lame_init_params(encoder.get()) < 0) throw SourceError("the MP3 encoder refuses its settings");

    constexpr int kSpareBytes = 16384;
    const int count = static_cast<int>(samples.size());
    // At 128 kbit/s a sample needs about 0.36 bytes, so one byte each is ample. The encode call
    // may use only half of the spare bytes, which leaves the other half for the flush.
    std::vector<unsigned char> bytes(samples.size() + kSpareBytes);
    int size = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), count,
                                             bytes.data(), count + kSpareBytes / 2);
    if (size < 0) throw SourceError("MP3 encoding failed");
    size += lame_encode_flush(encoder.get(), &bytes[size], kSpareBytes / 2);
    // The first frame tells players how much padding to drop, which is what makes a loop gapless.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace

Outputs buildSound(const Job& job) {
    const Samples samples = perform(readTable(job.source));
    // The encoder fills shared tables as it starts.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    return {{job.stem + ".mp3", encodeMp3(samples)}};
}

}  // namespace packer
