#pragma once

#include <string>

namespace engine {

/// What the application asks of the drawing context, in bits and samples.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int samples = 0;
};

enum class DeviceLanguage { English, Chinese, German, Russian, Portuguese, Vietnamese, Other };

/// The program as its host sees it. The host asks for the context attributes, opens a surface,
/// reports the launch, and from then on drives the Director.
class Application {
public:
    /// The host names the user's locale before the launch, as in "pt_BR"; English until then.
    static void setDeviceLocale(const std::string& locale);
    static DeviceLanguage deviceLanguage();

    virtual ~Application() = default;

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    virtual ContextAttributes contextAttributes() const { return {}; }
};

}  // namespace engine
