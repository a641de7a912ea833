/*
 * Poses a skeleton from its current clip and draws it bone by bone. play() picks the clip and
 * schedules advance(), which moves the clock; draw() then rebuilds each pose from rest, lays the
 * tracks over it and combines it with the parent's state. This needs parents to come before their
 * children in the bone list.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/MissingResource.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Also brings negative times into range: -0.1 in a clip of 1 second becomes 0.9, which is how a
// lagging track wraps.
float wrapped(float time, float duration) {
    return duration > 0 ? time - duration * std::floor(time / duration) : 0;
}

}  // namespace

Skeleton::Skeleton(SkeletonData* data) : data_(data), poses_(data->bones.size()) {}

void Skeleton::play(const std::string& clip, std::optional<bool> loop) {
    const auto found = data_->clips.find(clip);
    if (found == data_->clips.end()) return MissingResource::report("clip", data_->name + '/' + clip);

    clipName_ = clip;
    // Points into the map owned by `data_`, which the skeleton holds for as long as it lives.
    clip_ = &found->second;
    loops_ = loop.value_or(clip_->loops);
    time_ = 0;
    schedule("clip", 0, [this](float seconds) { advance(seconds); });
}

void Skeleton::advance(float seconds) {
    time_ += seconds;
    time_ = loops_ ? wrapped(time_, clip_->duration) : std::min(time_, clip_->duration);
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    using enum SkeletonData::Channel;
    const auto& bones = data_->bones;
    std::transform(bones.begin(), bones.end(), poses_.begin(), [](const auto& bone) { return bone.rest; });
    if (clip_) {
        for (const auto& track : clip_->tracks) {
            const float time = time_ - track.lag;
            poses_[track.bone][track.channel] = track.valueAt(loops_ ? wrapped(time, clip_->duration) : time);
        }
    }

    const DrawState root{state.transform * Transform::from({}, 0, {data_->scale, data_->scale}), state.tint};
    std::vector<DrawState> states;
    states.reserve(bones.size());
    for (const SkeletonData::Bone& bone : bones) {
        // One state is pushed per bone, so the count so far is this bone's index. The push must
        // stay ahead of the `continue` lines below, or children would find the wrong parent.
        const SkeletonData::Pose& pose = poses_[states.size()];
        DrawState own = bone.parent < 0 ? root : states[bone.parent];
        own.transform = own.transform * Transform::from({pose[kX], pose[kY]}, pose[kRotation],
                                                        {pose[kScaleX], pose[kScaleY]});
        own.tint.a *= std::clamp(pose[kAlpha], 0.f, 1.f);
        states.push_back(own);

        if (own.tint.a <= 0) continue;
        // An image value of -1 hides the bone's own picture, while its children are still drawn.
        if (!(pose[kImage] >= 0 && pose[kImage] < static_cast<float>(bone.attachments.size()))) continue;
        const SpriteFrame& frame = *bone.attachments[static_cast<std::size_t>(pose[kImage])];
        renderer.drawFrame(own, frame, {-frame.size.at(bone.pivot), frame.size},
                           bone.isAdditive ? kBlendAdditive : kBlendNormal);
    }
}

}  // namespace engine
