#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays the clips of a SkeletonData. The node has no size: the skeleton's origin stands at its
/// position. Until a clip is played it shows the rest pose, and a finished clip holds its last one.
class Skeleton : public Node {
public:
    /// Null for null data.
    static Skeleton* create(SkeletonData* data) { return data ? makePooled<Skeleton>(data) : nullptr; }
    explicit Skeleton(SkeletonData* data);

    /// Starts a clip from its beginning; `loop` overrides the clip's own setting. An unknown name is
    /// reported and changes nothing.
    void play(const std::string& clip, std::optional<bool> loop = std::nullopt);

    const std::string& clipName() const { return clipName_; }
    SkeletonData* data() const { return data_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void advance(float seconds);

    RefPtr<SkeletonData> data_;
    std::string clipName_;
    const SkeletonData::Clip* clip_ = nullptr;
    bool loops_ = false;
    float time_ = 0;
    std::vector<SkeletonData::Pose> poses_;
};

}  // namespace engine
