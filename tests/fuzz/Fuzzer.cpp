// libFuzzer's entry point; scripts/fuzz builds and runs it.

#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const target = std::getenv("ZUNDRA_FUZZ_TARGET");
    fuzz(target ? target : "json", {data, data + size});
    return 0;
}
