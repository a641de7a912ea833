/*
 * Runs the real packer as a command on a small asset tree in a temporary folder and judges it by
 * its exit status, its output and the files it writes. Each test writes its assets with write and
 * then calls build, which can be repeated on the same tree to see what a second run does.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "support/Process.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

struct Packer : testing::Test {
    // The captions below name the style "plain", so each test starts with it.
    Packer() { write("kit/styles.txt", "plain | #fff | none | 0 | 0"); }

    void write(const std::string& name, const std::string& text) const {
        const fs::path file = folder.path() + "assets/" + name;
        fs::create_directories(file.parent_path());
        disk().write(file, text);
    }
    CommandResult build(const std::string& output = "out") const {
        // The packer lies beside the package, which a sanitizer build borrows from the plain one.
        const fs::path package = fs::canonical(engine::Files::packageFolder());
        // The command runs inside the temporary folder, so "assets" and the output are relative
        // names, while the packer and the settings need absolute paths.
        return runCommand("cd " + folder.path() + " && " + (package.parent_path() / "packer").string() +
                          " build assets " + (package / "Settings.plist").string() + ' ' + output);
    }
    static engine::FileSystem& disk() { return engine::FileSystem::current(); }

    TemporaryFolder folder;
};

TEST_F(Packer, ABadCaptionStopsTheBuildWithItsName) {
    const std::pair<const char*, const char*> cases[] = {
        {"hi_@lang | plain 30 | 200x60 | Hi | 嗨 | Привет", "hi_En.png: a caption needs"},
        {"hi | plain 30 | 200x60 | مرحبا", "hi.png: a glyph is missing"},
        {"hi | plain 30 | 90x40 | Congratulations", "hi.png: \"Congratulations\" does not fit"},
    };
    for (const auto& [row, message] : cases) {
        // Overwrites the same file, so each build sees just one bad row.
        write("package/A.sheet/captions.txt", row);
        const CommandResult result = build();
        EXPECT_NE(result.status, 0);
        EXPECT_THAT(result.output, HasSubstr(message));
    }
}

TEST_F(Packer, RebuildsOnlyWhatChangedAndAlwaysTheSame) {
    write("package/A.sheet/captions.txt", "hi | plain 30 | 200x60 | Hi");
    write("package/B.score", "bell | 0 | 0.1 | 1 | C5");
    write("package/old.txt", "old");
    ASSERT_EQ(build().status, 0);
    const std::string sheet = folder.path() + "out/A.pvr.ccz";
    const auto written = fs::last_write_time(sheet);

    write("package/B.score", "bell | 0 | 0.1 | 1 | E5");
    fs::remove(folder.path() + "assets/package/old.txt");
    ASSERT_EQ(build().status, 0);
    // Only the score changed, so an unchanged time shows that the sheet was not written again.
    EXPECT_EQ(fs::last_write_time(sheet), written);

    ASSERT_EQ(build("fresh").status, 0);
    // diff also names files found on one side only, so a stale bell or a leftover of old.txt in
    // the updated folder would show up against the fresh build.
    EXPECT_EQ(runCommand("cd " + folder.path() + " && diff -r out fresh").output, "");
}

}  // namespace
