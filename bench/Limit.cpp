// The speed limit: a scene like the game's, drawn with raw GLES2, one draw call per layer.
//
//   limit_bench idle|burst [first-frame.ppm]
//
// first_frame_ms  process start to first finished frame (the kernel's 10 ms tick: reads 0-10 high)
// frame_ms        median wall time of events + draw + swap + glFinish, vsync off
// cpu_ms          mean CPU time per frame, all threads of this process (not the X server)
// rss_mb          peak resident set, MiB
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Measure.h"

namespace {

constexpr int kWidth = 480, kHeight = 800;
constexpr int kAtlas = 256, kCell = 64;  // 4x4 cells: row 0 tiles, row 1 HUD, row 2 particles
constexpr int kTile = 47, kHud = 32, kParticle = 25;
// One index buffer serves all batches and is sized by kParticles, so no batch may hold more quads
// than that. The tiles and HUD together make 130, the background one.
constexpr int kTiles = 100, kHuds = 30, kParticles = 600;
constexpr int kWarmupFrames = 30, kTimedFrames = 300;

struct Rgba {
    uint8_t r, g, b, a;
};
// Interleaved layout, 20 bytes a vertex: four floats, then four colour bytes. setUpPipeline reads
// the offsets by field name, so a new field needs no change there, but Batch::add fills the fields
// by position.
struct Vertex {
    float x, y, u, v;
    Rgba color;
};

// Ends the program with status 1 when `ok` is false. It also serves GL steps that SDL knows
// nothing about, so the SDL text may be empty and `what` has to name the step.
void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "limit: %s failed: %s\n", what, SDL_GetError());
    std::exit(1);
}

// Reads the back buffer, so it must run after drawing and before the swap, which leaves that
// buffer's contents undefined.
void saveFrame(const char* path) {
    std::vector<Rgba> pixels(kWidth * kHeight);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kWidth << ' ' << kHeight << "\n255\n";
    // GL hands over the bottom row first and PPM wants the top row first, hence the countdown. PPM
    // has no alpha, so the fourth byte is dropped.
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgba& p = pixels[y * kWidth + x];
            out << p.r << p.g << p.b;
        }
    require(out.good(), "saving the frame");
}

// ---- Textures (premultiplied alpha)

uint8_t toByte(double v) { return uint8_t(v * 255 + 0.5); }

Rgba backgroundPixel(int x, int y) {
    return {toByte(0.3 * x / kWidth), toByte(0.1), toByte(0.2 + 0.5 * y / kHeight), 255};
}

// Each sprite fills the top left of its cell, and distances run from the sprite's centre, not the
// cell's. Tiles are squares with a soft edge 3 pixels wide: with radius 23.5, the outermost pixel
// lies 23 from the centre and gets alpha 0.5 / 3, about 0.17, while the fourth pixel in is solid.
// The other rows are discs that fade evenly from the centre. No sprite uses row 3, but the loop in
// makeTexture visits it, so `sizes` needs a fourth entry.
Rgba atlasPixel(int x, int y) {
    static constexpr int sizes[] = {kTile, kHud, kParticle, kParticle};
    static constexpr double colors[][3] = {{1, .2, .2}, {.2, 1, .2}, {.2, .6, 1}, {1, .8, .2}};
    const int row = y / kCell;
    const double radius = sizes[row] / 2.0;
    const double dx = std::abs(x % kCell + 0.5 - radius), dy = std::abs(y % kCell + 0.5 - radius);
    const double alpha =
        std::clamp(row == 0 ? (radius - std::max(dx, dy)) / 3 : 1 - std::hypot(dx, dy) / radius, 0.0, 1.0);
    const double* c = colors[x / kCell];
    return {toByte(c[0] * alpha), toByte(c[1] * alpha), toByte(c[2] * alpha), toByte(alpha)};
}

// Needs a current GL context. The texture is left bound, which does no harm because Batch::flush
// binds its own.
GLuint makeTexture(int width, int height, Rgba (*pixelAt)(int, int)) {
    std::vector<Rgba> pixels(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * width + x] = pixelAt(x, y);
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps, and without them the texture would sample as
    // black. GLES2 also demands edge clamping for sizes that are not powers of two, such as the
    // 480x800 background.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// ---- Drawing

void attachShader(GLuint program, GLenum type, const char* source) {
    // Compilation is not checked here: a shader that failed to compile makes the link fail, and
    // setUpPipeline checks that.
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void setUpPipeline() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, R"(
        attribute vec2 position, texCoord;
        attribute vec4 color;
        uniform vec2 scale;
        varying vec2 uv;
        varying vec4 tint;
        void main() {
            uv = texCoord;
            tint = color;
            gl_Position = vec4(position * scale + vec2(-1.0, 1.0), 0.0, 1.0);
        })");
    attachShader(program, GL_FRAGMENT_SHADER, R"(
        precision highp float;
        uniform sampler2D image;
        varying vec2 uv;
        varying vec4 tint;
        void main() { gl_FragColor = texture2D(image, uv) * tint; })");
    glLinkProgram(program);
    GLint linked;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    require(linked, "linking the shaders");
    glUseProgram(program);
    // Turns pixels with y pointing down into clip space: x 0 to 480 becomes -1 to 1, and y 0 to
    // 800 becomes 1 to -1. A uniform goes to the program in use, so glUseProgram comes first.
    glUniform2f(glGetUniformLocation(program, "scale"), 2.f / kWidth, -2.f / kHeight);

    std::vector<GLushort> indices;
    // Two triangles per quad share corners 1 and 2; quad 1 yields 4, 5, 6, 6, 5, 7. The highest
    // index is 599 * 4 + 3 = 2399, well within 16 bits.
    for (int quad = 0; quad < kParticles; ++quad)  // the largest batch
        for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(GLushort(quad * 4 + corner));
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    // Both buffers stay bound for the whole run, and Batch::flush relies on it. The array buffer
    // must be bound before the attribute pointers are set, because each pointer remembers the
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

    const auto attribute = [program](const char* name, int size, GLenum type, size_t offset) {
        const GLint location = glGetAttribLocation(program, name);
        glEnableVertexAttribArray(location);
        // Only the colour bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute("position", 2, GL_FLOAT, offsetof(Vertex, x));
    attribute("texCoord", 2, GL_FLOAT, offsetof(Vertex, u));
    attribute("color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glEnable(GL_BLEND);
    // The textures already hold colour times alpha, so the source factor is one; multiplying by
    // alpha again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Gathers quads on the CPU and draws them with one call per flush. Clearing keeps the vector's
// memory, so later frames need not allocate.
class Batch {
public:
    void add(float x, float y, float w, float h, float u, float v, float uSpan, float vSpan) {
        // Emits top left, top right, bottom left, bottom right, the corner order that the index
        // buffer assumes.
        for (int down : {0, 1})
            for (int right : {0, 1})
                vertices_.push_back(
                    {x + right * w, y + down * h, u + right * uSpan, v + down * vSpan, {255, 255, 255, 255}});
    }
    // Draws a sprite at its own size, one texel per pixel. Tile column 1 starts at u = 64 / 256 =
    // 0.25 and spans 47 / 256, which stops short of the next cell.
    void addSprite(float x, float y, float size, int column, int row) {
        constexpr float cell = float(kCell) / kAtlas;
        add(x, y, size, size, column * cell, row * cell, size / kAtlas, size / kAtlas);
    }
    void flush(GLuint texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // A fresh store each time lets the driver avoid waiting for a draw that still reads the
        // old one.
        glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
        // Four vertices make six indices: 130 quads are 520 vertices and 780 indices. The null
        // pointer is offset 0 in the bound index buffer.
        glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        vertices_.clear();
    }

private:
    std::vector<Vertex> vertices_;
};

// The initialisers create textures, so a Scene can be built only once a GL context is current.
struct Scene {
    bool burst;
    GLuint background = makeTexture(kWidth, kHeight, backgroundPixel);
    GLuint atlas = makeTexture(kAtlas, kAtlas, atlasPixel);
    Batch batch{};

    void draw(int frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        batch.add(0, 0, kWidth, kHeight, 0, 0, 1, 1);
        batch.flush(background);
        // A 10x10 grid at a pitch of 48 that ends at y = 320 + 432 + 47 = 799, just inside the
        // window. Tiles and HUD share the atlas and so go out in one draw.
        for (int i = 0; i < kTiles; ++i)
            batch.addSprite(i % 10 * 48, 320 + i / 10 * 48, kTile, (i + i / 7) % 4, 0);
        for (int i = 0; i < kHuds; ++i) batch.addSprite(8 + i % 10 * 48, 20 + i / 10 * 48, kHud, i % 4, 1);
        batch.flush(atlas);
        if (!burst) return;
        // Positions depend only on index and frame, so each run draws the same pictures. Particle
        // 10 in frame 5 sits at x = 980 % 455 = 70, y = 625 % 775 = 625. The modulus leaves room
        // for the whole sprite.
        for (int i = 0; i < kParticles; ++i)
            batch.addSprite((i * 97 + frame * 2) % (kWidth - kParticle),
                            (i * 61 + frame * 3) % (kHeight - kParticle), kParticle, i % 4, 2);
        batch.flush(atlas);
    }
};

SDL_Window* openWindow() {
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "SDL_Init");
    // The context attributes must be set before the window is created, since SDL picks the
    // window's pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("limit", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    require(window, "SDL_CreateWindow");
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "";
    if (name != "idle" && name != "burst") {
        std::fprintf(stderr, "usage: limit_bench idle|burst [first-frame.ppm]\n");
        return 2;
    }
    SDL_Window* window = openWindow();
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    require(context, "SDL_GL_CreateContext");
    // Applies to the current context, so it follows its creation. With vsync on, the frame times
    // would include waiting for the display.
    SDL_GL_SetSwapInterval(0);
    setUpPipeline();
    Scene scene{name == "burst"};

    int frame = 0;
    // Draws and times one frame. glFinish holds the clock until the GPU is done; without it the
    // figure would cover little more than queuing the commands. Saving a picture falls in frame 0,
    // outside the median, but it does add to first_frame_ms.
    const auto runFrame = [&] {
        const double start = clockMs(CLOCK_MONOTONIC);
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        scene.draw(frame);
        if (frame == 0 && argc > 2) saveFrame(argv[2]);
        SDL_GL_SwapWindow(window);
        glFinish();
        ++frame;
        return clockMs(CLOCK_MONOTONIC) - start;
    };

    runFrame();
    const double firstFrameMs = processAgeMs();
    // These times are thrown away, so that first-use costs in the driver and caches stay out of
    // the figures.
    for (int i = 0; i < kWarmupFrames; ++i) runFrame();
    std::vector<double> times(kTimedFrames);
    const double cpuStart = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    for (double& time : times) time = runFrame();
    const double cpuMs = (clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / kTimedFrames;
    // GL keeps an error flag until it is read, so one check after the loops covers the earlier
    // frames without adding to their cost.
    require(glGetError() == GL_NO_ERROR, "drawing");

    // With 300 sorted times, index 150 is the upper of the two middle values.
    std::sort(times.begin(), times.end());
    std::printf("first_frame_ms=%.0f frame_ms=%.2f cpu_ms=%.2f rss_mb=%.1f\n", firstFrameMs,
                times[kTimedFrames / 2], cpuMs, peakRssMb());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
