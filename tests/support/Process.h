#pragma once

#include <functional>
#include <string>

/// A new empty folder, with its closing slash, that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Runs `body` in a copy of this process and fails the test when anything fails there. A process
/// starts the game once, so this is how a test restarts it, or tries it in several ways. Call it
/// before this process has made a Stage of its own.
void inOwnProcess(const std::function<void()>& body);

struct CommandResult {
    int status;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a shell command.
CommandResult runCommand(const std::string& command);

/// Where the programs and the package were built, with its closing slash.
std::string buildFolder();
