#pragma once

#include <array>
#include <map>

#include "engine/render/SpriteSheet.h"

namespace engine {

/// The bones and clips of one animation file; docs/animation.md describes the format. It holds its
/// frames, so it works on after every cache has dropped them.
class SkeletonData : public Ref {
public:
    enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kAlpha, kImage, kChannelCount };
    using Pose = std::array<float, kChannelCount>;

    struct Bone {
        /// An earlier bone, or -1.
        int parent = -1;
        Pose rest{0, 0, 0, 1, 1, 1, 0};
        /// The kImage channel chooses among these.
        std::vector<RefPtr<SpriteFrame>> attachments;
        /// The point of the attachment that lies on the bone, in shares of its size.
        Vec2 pivot{0.5f, 0.5f};
        bool isAdditive = false;
    };

    struct Key {
        float time;
        float value;
        /// Eases the way from the key before to this one.
        float (*curve)(float);
    };

    struct Track {
        std::size_t bone;
        Channel channel;
        std::vector<Key> keys;
        /// How far it runs behind the clip; in a loop it wraps round.
        float lag = 0;

        float valueAt(float time) const;
    };

    struct Clip {
        float duration = 0;
        bool loops = false;
        std::vector<Track> tracks;
    };

    /// Reads `file`, taking its pictures from `atlas` or, without one, from the sheet that the file
    /// names. `scale` is design units to a pixel. Null, and reported, when anything is missing or
    /// damaged.
    static RefPtr<SkeletonData> load(const std::string& file, const SpriteSheet* atlas, float scale);

    std::string name;
    /// The sheet that the file brought in itself; empty when it was given an atlas.
    std::string sheetFile;
    float scale = 1;
    /// In drawing order.
    std::vector<Bone> bones;
    std::map<std::string, Clip> clips;
};

}  // namespace engine
