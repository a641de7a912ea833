/*
 * Plays back a DrawList through OpenGL ES 2. The constructor leaves one program, one vertex buffer
 * and one index buffer bound, and the drawing code relies on them staying so. Drawing to the
 * screen and to a texture both end in `draw`, which clears, uploads all vertices at once and then
 * sets texture, blending, scissor and stencil for each run before drawing its quads.
 */
#include "engine/render/GlesDevice.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/Texture.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

/// As many quads as 16-bit indices can reach; longer runs are drawn in several calls.
constexpr int kQuadsPerCall = 16384;

// These values double as attribute locations: `buildProgram` binds them to the shader's names, and
// the vertex pointers use them directly.
enum Attribute : GLuint { kPosition, kTexel, kColor };

// Maps canvas coordinates to the range -1 to 1: on a canvas 480 wide, x = 0 gives -1, 240 gives 0
// and 480 gives 1.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    uniform vec2 canvas;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        place = texel;
        tint = color;
        gl_Position = vec4(position / canvas * 2.0 - 1.0, 0.0, 1.0);
    })";

// ES 2 makes high precision optional in fragment shaders, hence the fallback. Multiplying all four
// channels by the tint is right because picture and tint are both premultiplied.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 place;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, place) * tint; })";

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; it lives on as long as it is attached to the
        // program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so these calls must come before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    return program;
}

// The index buffer never changes and serves every run. Quad q uses vertices 4q to 4q + 3 as
// triangles 0-1-2 and 2-1-3, which fits the corner order that Renderer::addQuad writes. The last
// index is 16383 * 4 + 3 = 65535, the largest a 16-bit index can hold.
void bindBuffers() {
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerCall * std::size_t{6});
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);
}

// Indices start at vertex 0 in each call, so the attribute pointers are moved forward instead:
// `first` = 3 makes them begin at vertex 12. A run of 20000 quads takes two calls, of 16384 and
// 3616 quads.
void drawQuads(std::size_t first, int count) {
    const auto field = [&](std::size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
        return reinterpret_cast<const void*>(first * 4 * sizeof(Vertex) + offset);
    };
    for (; count > 0; count -= kQuadsPerCall, first += kQuadsPerCall) {
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              field(offsetof(Vertex, position)));
        glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, texel)));
        // Normalised, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              field(offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, std::min(count, kQuadsPerCall) * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

void setEnabled(GLenum feature, bool enabled) { (enabled ? glEnable : glDisable)(feature); }

// The blend factors index this table by their enum value, so its order must match the enum's.
void applyBlend(BlendFunc blend) {
    constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    setEnabled(GL_BLEND, blend != kBlendNone);
    glBlendFunc(kFactors[static_cast<int>(blend.source)], kFactors[static_cast<int>(blend.destination)]);
}

// A pixel passes where its stencil value equals `level`. At level 0, Raise turns 0 into 1; Test at
// level 1 then paints only there, and Lower at level 1 turns it back to 0. Overlapping quads of
// one shape count once, since a pixel already raised no longer equals the level. Colour writes are
// off while the mask changes.
void applyStencil(int level, DrawList::StencilMode mode) {
    using enum DrawList::StencilMode;
    const bool paints = mode == Test;
    setEnabled(GL_STENCIL_TEST, level > 0 || !paints);
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : mode == Raise ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

// Rounds the edges, not the size, so neighbouring areas meet without gap or overlap. With a canvas
// 100 wide in a viewport 150 wide at 0, an edge at 33 lands on 49.5 and becomes 50 for the areas
// on both sides of it.
void applyScissor(const Rect& area, Size canvas, const Rect& viewport) {
    setEnabled(GL_SCISSOR_TEST, area != Rect{{}, canvas});
    const auto x = [&](float value) {
        return static_cast<GLint>(std::lround(viewport.minX() + value * viewport.size.width / canvas.width));
    };
    const auto y = [&](float value) {
        return static_cast<GLint>(
            std::lround(viewport.minY() + value * viewport.size.height / canvas.height));
    };
    glScissor(x(area.minX()), y(area.minY()), x(area.maxX()) - x(area.minX()),
              y(area.maxY()) - y(area.minY()));
}

}  // namespace

GlesDevice::GlesDevice() {
    const GLuint program = buildProgram();
    glUseProgram(program);
    canvasUniform_ = glGetUniformLocation(program, "canvas");
    bindBuffers();
    glDisable(GL_DITHER);
    // Quads without a texture sample this one white pixel, so the same shader yields their plain
    // tint.
    whiteTexture_ = GlesDevice::createTexture({1, 1, {{255, 255, 255, 255}}});
}

unsigned GlesDevice::createTexture(const Image& image) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete. ES 2 also requires clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return handle;
}

void GlesDevice::destroyTexture(unsigned handle) { glDeleteTextures(1, &handle); }

void GlesDevice::drawToScreen(const DrawList& list, const Rect& viewport) { draw(list, viewport, 1); }

// Builds a temporary framebuffer around the texture, with a stencil buffer of the same size so
// that masks work here as well.
void GlesDevice::drawToTexture(const DrawList& list, Texture& target) {
    const Size size = target.pixelSize();
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.handle(*this), 0);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(size.width),
                          static_cast<GLsizei>(size.height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);

    draw(list, {{}, size}, 0);

    // Drawing to the screen assumes that framebuffer 0 is bound, so it is restored here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteFramebuffers(1, &framebuffer);
    target.contentChanged();
}

// Call this before the window is presented, as a swap may leave the back buffer undefined. OpenGL
// delivers the bottom row first while Image starts at the top, so rows are swapped in pairs: a
// height of 5 swaps 0 with 4 and 1 with 3, and row 2 stays.
Image GlesDevice::readScreen(int width, int height) {
    Image image = Image::blank(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    return image;
}

void GlesDevice::draw(const DrawList& list, const Rect& viewport, float clearAlpha) {
    // Renderer::stencilled lowers at level 1 or above what it raised, so a list that uses masks
    // has a run above level 0.
    const bool usesStencil = std::any_of(list.runs.begin(), list.runs.end(),
                                         [](const DrawList::Run& run) { return run.batch.stencilLevel > 0; });
    // Scissor and colour mask limit glClear too, and the previous list's last run may have left
    // either set. The viewport does not limit it, so the area around the viewport is cleared as
    // well.
    glDisable(GL_SCISSOR_TEST);
    applyStencil(0, DrawList::StencilMode::Test);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT : 0));
    glViewport(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    glUniform2f(canvasUniform_, list.canvas.width, list.canvas.height);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);

    // Runs store only their quad count, so the start is a running sum: after runs of 3 and 5
    // quads, the next begins at quad 8.
    std::size_t first = 0;
    for (const auto& [batch, quadCount] : list.runs) {
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->handle(*this) : whiteTexture_);
        applyBlend(batch.blend);
        applyScissor(batch.scissor, list.canvas, viewport);
        applyStencil(batch.stencilLevel, batch.stencilMode);
        drawQuads(first, quadCount);
        first += quadCount;
    }
}

}  // namespace engine
