/*
 * Replays each file under ZUNDRA_FUZZ_CASES through fuzz, taking the name of the folder that holds
 * it as the target.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "fuzz/FuzzTargets.h"

namespace {

TEST(Fuzzing, KeptCasesBreakNoPromise) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZUNDRA_FUZZ_CASES)) {
        if (!entry.is_regular_file()) continue;
        fuzz(entry.path().parent_path().filename().string(), engine::FileSystem().read(entry.path()).value());
        ++count;
    }
    // Without this, an empty folder would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
