#pragma once

// The instruments that the limit and the game share, so that both are measured alike.

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>

inline double clockMs(clockid_t id) {
    timespec time{};
    clock_gettime(id, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The kernel notes a process's start on its 10 ms tick, so this reads up to 10 ms high.
inline double processAgeMs() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');
    for (int i = 3; i <= kStartTimeField; ++i) stat >> field;
    return clockMs(CLOCK_BOOTTIME) - std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline double peakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kb = 0;
    status >> kb;
    return kb / 1024;
}
