#pragma once

#include <string>

namespace morvek {

/// What the game asks of the device and of the application around it.
class MVGameCommon {
public:
    static std::string getAppVersion();
    static bool isTraditionalChineseLanguage();
    static bool isLowCpuDevice() { return false; }
    static bool isLowMemoryTotalSize() { return false; }
};

}  // namespace morvek
