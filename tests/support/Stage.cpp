/*
 * Runs the engine under a test's control. The constructor puts the test sides in place and then
 * sets up the engine, in that order, so that nothing real is reached during the set-up. From then
 * on step is the one place where time moves, and the waits, taps and back key all go through it.
 * Looking works on a flat list of nodes in drawing order, which sprites turns round to put the
 * topmost first.
 */
#include "support/Stage.h"

#include <filesystem>

#include "engine/core/MissingResource.h"
#include "engine/io/Files.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/TextHolder.h"
#include "foundation/util/MVRandomHelper.h"
#include "shell/GameApplication.h"

using namespace engine;

namespace {

Input& input() { return Director::shared().input(); }

Vec2 toPixel(Vec2 point) { return Director::shared().view().toFrame(point); }

void failOnMissingResources() {
    MissingResource::setListener([](const std::string& what) { ADD_FAILURE() << "missing " << what; });
}

// Puts a parent before its children and later siblings after earlier ones. A null node, such as a
// missing scene, adds nothing.
void collect(Node* node, std::vector<Node*>& found) {
    if (!node) return;
    found.push_back(node);
    for (Node* child : node->children()) collect(child, found);
}

// With the caption code "En", the picture "Rate" matches both "Rate" and "Rate_En.png".
bool isPicture(const std::string& name, const std::string& picture) {
    return name == picture || name == picture + '_' + morvek::MVLanguageHelper::captionCode() + ".png";
}

}  // namespace

Stage::Stage(const StageOptions& options) {
    static bool hasStarted = false;
    // The flag is never reset, so a second stage fails even after the first has been destroyed.
    if (std::exchange(hasStarted, true))
        throw std::logic_error("one stage to a process: run tests through CTest");

    setenv("TZ", "UTC", 1);
    tzset();
    clock.seconds = options.date;
    Clock::install(&clock);
    Audio::install(&audio);
    JavaSide::install(&java);
    HttpClient::install(&http);
    // Static and not uninstalled by the destructor, so textures that outlive the stage can still
    // be released.
    static OffscreenDevice device;
    RenderDevice::install(&device);
    Files::setWritableFolder(options.saveFolder.empty() ? freshFolder_.path() : options.saveFolder);
    // Set before the engine starts, so a resource missing during the set-up fails the test too.
    failOnMissingResources();

    morvek::MVRandomHelper::seed(options.seed);
    morvek::MVLanguageHelper::setCurrentLanguage(options.language);
    Director::shared().view().frameSize = options.frame;
    EXPECT_TRUE(GameApplication::shared().setUpEngine());
    Director::shared().replaceScene(Scene::create());
    // A first frame of no length: the test starts at exactly options.date.
    step(0);
}

Stage::~Stage() {
    // The listener and the four seams go first, because the members they point to are destroyed
    // right after this body.
    MissingResource::setListener({});
    Clock::install(nullptr);
    Audio::install(nullptr);
    JavaSide::install(nullptr);
    HttpClient::install(nullptr);
}

void Stage::step(float seconds) {
    // The clock moves before the update, so code that reads it during the frame sees the new time.
    clock.seconds += seconds;
    Director::shared().update(seconds);
    if (afterFrame) afterFrame();
}

void Stage::wait(float seconds, float frame) {
    // 0.3 seconds make 18 frames; less than half a frame makes none.
    for (long frames = std::lround(seconds / frame); frames > 0; --frames) step(frame);
}

float Stage::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first frame, so one that already holds returns 0.
    // Counting frames avoids the rounding error that adding up the seconds would gather.
    for (int frames = 0;; ++frames, step()) {
        const float waited = static_cast<float>(frames) * kFrame;
        if (condition()) return waited;
        if (waited > limit) throw std::runtime_error("waited in vain");
    }
}

void Stage::press(Vec2 point, int finger) { input().touchBegan(finger, toPixel(point)); }

void Stage::drag(Vec2 point, int finger) { input().touchMoved(finger, toPixel(point)); }

void Stage::release(Vec2 point, int finger) { input().touchEnded(finger, toPixel(point)); }

void Stage::tapAt(Vec2 point) {
    // Press and release fall within the same frame; press, drag and release run none of their own.
    press(point);
    release(point);
    step();
}

void Stage::tap(const Node* node) {
    if (!node) throw std::runtime_error("there is no node to tap");
    tapAt(node->toWorld(node->center()));
}

void Stage::tap(const std::string& picture) {
    const std::vector<Sprite*> found = sprites(picture);
    if (found.empty()) throw std::runtime_error("nothing shows " + picture);
    tap(found.front());
}

void Stage::back() {
    input().backKey(KeyPhase::Down);
    input().backKey(KeyPhase::Up);
    step();
}

std::vector<Sprite*> Stage::sprites(const std::string& picture) const {
    std::vector<Sprite*> found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) {
        return !sprite->frame() || !isPicture(sprite->frame()->name, picture) || !sprite->isShown();
    });
    // The node drawn last lies on top.
    std::reverse(found.begin(), found.end());
    return found;
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> found;
    for (Node* node : nodes()) {
        const auto* label = dynamic_cast<TextHolder*>(node);
        if (label && node->isShown()) found.push_back(label->getString());
    }
    return found;
}

std::vector<Node*> Stage::nodes() const {
    std::vector<Node*> found;
    collect(scene(), found);
    // The overlay comes after the scene, so its nodes count as lying above it.
    collect(&Director::shared().overlay(), found);
    return found;
}

Image Stage::capture() {
    Director& director = Director::shared();
    // Draws afresh, so changes made since the last frame are in the picture.
    director.draw();
    const Size frame = director.view().frameSize;
    return RenderDevice::current().readScreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

void Stage::screenshot(const std::string& name) {
    const std::filesystem::path file = buildFolder() + "screenshots/" + name + ".png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(ImageFile::savePng(capture(), file));
}

std::vector<std::string> Stage::missingDuring(const std::function<void()>& body) {
    std::vector<std::string> missing;
    MissingResource::setListener([&](const std::string& what) { missing.push_back(what); });
    body();
    // The listener above refers to the local list, so it must be replaced before returning.
    failOnMissingResources();
    return missing;
}
