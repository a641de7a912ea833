#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

/// All textures are premultiplied, which makes these the three useful functions.
inline constexpr BlendFunc kBlendNormal{};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendNone{BlendFactor::One, BlendFactor::Zero};

/// Everything that one frame draws, as plain data. Two equal lists give the same picture.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Pixel color;

        bool operator==(const Vertex&) const = default;
    };

    /// Quads are drawn only where the stencil holds the batch's level. Raise and Lower draw nothing
    /// and change the stencil instead.
    enum class StencilMode { Test, Raise, Lower };

    /// A run of quads that share all their state.
    struct Batch {
        /// Null for plain colour. Valid only until the frame ends; `contentId` outlives it.
        Texture* texture = nullptr;
        std::uint64_t contentId = 0;
        BlendFunc blend;
        Rect scissor;
        int stencilLevel = 0;
        StencilMode stencilMode = StencilMode::Test;

        bool operator==(const Batch&) const = default;
    };

    struct Run {
        Batch batch;
        int quadCount = 0;

        bool operator==(const Run&) const = default;
    };

    /// The area that the positions refer to.
    Size canvas;
    /// Four to a quad: bottom left, bottom right, top left, top right.
    std::vector<Vertex> vertices;
    std::vector<Run> runs;

    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
