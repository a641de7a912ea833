// The real program, started as a user would start it.

#include <gmock/gmock.h>

#include <filesystem>

#include "desktop/SaveFolder.h"
#include "support/Process.h"

using testing::MatchesRegex;

namespace {

// Runs each command line and compares its exit status and its whole output. MatchesRegex must
// match from the first character to the last, so a pattern ending in [^\n]*\n fails if a second
// line follows the message.
TEST(Program, AnswersOrRefusesInOneLine) {
    const TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string program = buildFolder() + "zundra";
    // With the display variables removed and the runtime folder pointing at an empty one, neither
    // an X server nor a default Wayland socket can be found, even when the tests run on a desktop.
    const std::string withoutDisplay =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + home.path() + ' ' + program;
    // Copies just the executable and its library, so nothing else lies beside them in the new
    // folder. The mkdir works once per home, which is enough as the command runs once.
    const std::string withoutPackage = "cd " + home.path() + " && mkdir bare && cd bare && cp " + program +
                                       ' ' + buildFolder() + "libzundra.so . && ./zundra";

    const std::tuple<std::string, int, const char*> cases[] = {
        {program + " --version", 0, "Zundra [0-9.]+\n"},
        {program + " --help", 0, "usage: zundra .*"},
        {program + " --size 480", 2, "zundra: --size needs [^\n]*\n"},
        {program + " --fast", 2, "zundra: unknown option --fast[^\n]*\n"},
        {withoutDisplay, 1, "zundra: there is no display[^\n]*\n"},
        {withoutPackage, 1, "zundra: there is no package[^\n]*\n"},
    };
    for (const auto& [command, status, output] : cases) {
        const CommandResult result = runCommand(command);
        EXPECT_EQ(result.status, status) << command;
        EXPECT_THAT(result.output, MatchesRegex(output));
    }

    std::string error;
    // This process now holds the folder, so the command that complained about the display a moment
    // ago must complain about the other copy instead. That proves the folder is claimed before a
    // display is sought.
    ASSERT_EQ(desktop::claimSaveFolder(error), home.path() + "/zundra/");
    const CommandResult second = runCommand(withoutDisplay);
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.output, MatchesRegex("zundra: another copy is already running[^\n]*\n"));
}

// The script waits up to 20 seconds for the lock file, sends the signal, and allows 30 seconds for
// the exit. Its last command is wait, so its status is the program's own, and a program that had
// to be killed gives a failure instead of 0.
TEST(Program, SavesAndExitsCleanlyWhenAskedToStop) {
    // The save folder's lock is taken just before the window opens, and with it the signal handlers. A
    // shell starts background jobs with SIGINT ignored, which a terminal would not.
    const char* const script =
        "env --default-signal=INT SDL_VIDEODRIVER=offscreen \"$PROGRAM\" &"
        " for i in $(seq 400); do [ -e \"$XDG_DATA_HOME/zundra/lock\" ] && break; sleep 0.05; done;"
        " sleep 1; kill -\"$SIGNAL\" $!;"
        " for i in $(seq 300); do kill -0 $! 2>/dev/null || break; sleep 0.1; done;"
        " kill -KILL $! 2>/dev/null; wait $!";
    setenv("PROGRAM", (buildFolder() + "zundra").c_str(), 1);
    for (const char* signal : {"TERM", "INT"}) {
        // Needs a new home in each round, because a lock or a userdata.bin left by the first
        // signal would end the wait early or satisfy the last check.
        const TemporaryFolder home;
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        setenv("SIGNAL", signal, 1);
        const CommandResult result = runCommand(script);
        EXPECT_EQ(result.status, 0) << signal << ": " << result.output;
        EXPECT_TRUE(std::filesystem::exists(home.path() + "zundra/userdata.bin")) << signal;
    }
}

}  // namespace
