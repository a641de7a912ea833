#pragma once

#include <functional>
#include <map>

#include "engine/java/JavaSide.h"

namespace desktop {

/// Answers the game's calls into the Java side where there is no Java. It has no ad network, so every
/// method for banners and interstitials is missing, and a VideoCard plays the part of a rewarded video.
class DesktopSide : public engine::JavaSide {
public:
    /// Opens an address in the user's browser or mail program and tells whether it could.
    using Opener = std::function<bool(const std::string& url)>;

    /// `locale` is the user's, such as "zh_TW.UTF-8".
    DesktopSide(const std::string& locale, Opener opener);

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

private:
    using Arguments = std::vector<engine::JavaValue>;

    void defineLink(const std::string& method, std::function<std::string(const Arguments&)> address);
    bool showVideo();
    void playVideo();
    void endVideo(bool wasCompleted);

    std::map<std::string, std::function<engine::JavaValue(const Arguments&)>> methods_;
    Opener opener_;
    bool isPlayingVideo_ = false;
};

}  // namespace desktop
