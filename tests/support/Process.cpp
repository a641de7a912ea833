/*
 * Gives tests a folder that goes with its object, a forked copy to run a step in, and shell
 * commands with their output. The forked child reports back through its exit status alone.
 */
#include "support/Process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "zundra-XXXXXX") {
    // Replaces the six X's in place and needs them at the end, so the slash is added afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void inOwnProcess(const std::function<void()>& body) {
    // Output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(body());
        // A plain exit, so that the leak check runs; the parent's folders are on the stack and stay.
        std::exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has a status other than 0 too, so a crash also fails the test.
    EXPECT_EQ(status, 0) << "the step that ran in its own process failed";
}

CommandResult runCommand(const std::string& command) {
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string buildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string() + '/'; }
