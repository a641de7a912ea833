/*
 * Test sides of audio, Java and rendering: they note what the game asks for and answer as the test
 * has laid down, and only the renderer does real work, once something draws.
 */
#include "support/Seams.h"

#include <stdexcept>

#include "engine/core/MissingResource.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"

using namespace engine;

int RecordedAudio::count(const std::string& effect) const {
    return static_cast<int>(std::count(effects.begin(), effects.end(), effect));
}

void RecordedAudio::preloadEffect(const std::string& file) {
    if (!Files::exists(file)) MissingResource::report("sound", file);
}

unsigned RecordedAudio::playEffect(const std::string& file, bool) {
    preloadEffect(file);
    // The ending goes first, then the folder: "Sound/EffectButton.mp3" becomes "EffectButton".
    effects.push_back(file.substr(0, file.rfind('.')).substr(folderOf(file).size()));
    return effects.size();
}

void RecordedAudio::playMusic(const std::string& file, bool) {
    preloadMusic(file);
    ++musicStarts;
    hasMusic_ = true;
    isMusicPaused_ = false;
}

void ScriptedJava::answer(const std::string& method, JavaValue value) {
    define(method, [value = std::move(value)](const JavaCall&) { return value; });
}

std::vector<JavaCall> ScriptedJava::callsTo(const std::string& method) const {
    const std::lock_guard lock(mutex_);
    std::vector<JavaCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [&](const JavaCall& call) { return call.method == method; });
    return found;
}

std::optional<JavaValue> ScriptedJava::call(const JavaCall& call) {
    {
        // The lock covers only the note, as a method may itself call count, which takes the same
        // mutex. Calls to undefined methods are noted too.
        const std::lock_guard lock(mutex_);
        calls_.push_back(call);
    }
    const auto method = methods_.find(call.method);
    // Runs a copy, so a method may redefine itself while it runs.
    return method == methods_.end() ? std::nullopt : std::optional(Method{method->second}(call));
}

RenderDevice& OffscreenDevice::real() {
    static std::string error;
    // Opened once, at the frame size of that moment. A failure is kept as well, and each later use
    // throws with the same error.
    static GlWindow* const window = GlWindow::openOffscreen(Director::shared().view().frameSize, error);
    if (!window) throw std::runtime_error("no offscreen renderer: " + error);
    return window->device();
}
