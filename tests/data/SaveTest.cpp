/*
 * Takes the profile through its files: loading, saving, falling back on copies, failures of the
 * disk and the move from older preferences. Tests that plant a file first use a bare Stage,
 * because the first call of profile() loads what is there. The others start from a Game and play
 * the next start by making another DataSource, which reads the files again. The helpers turn files
 * into strings so that whole saves can be compared byte for byte.
 */
#include <filesystem>

#include "data/legacy/RC4Encrypt.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/Game.h"

using namespace engine;
using namespace morvek;

namespace {

std::string path(const char* name) { return Files::writableFolder() + name; }

void write(const char* name, const std::string& bytes) { FileSystem().write(path(name), bytes); }

// A missing file reads as a word of its own, so that it differs from an empty one.
std::string read(const char* name) { return FileSystem().read(path(name)).value_or("absent"); }

/// The gold that the next start finds.
int goldAfterRestart() { return DataSource().getGameUser()->getGoldNumber(); }

// Adds the difference to the present gold, so it can lower the amount as well as raise it. Returns
// the exact bytes written, for later comparison or for planting them again.
std::string saveWithGold(int gold) {
    profile().addGoldNumber(gold - profile().getGoldNumber());
    EXPECT_TRUE(DataSource::saveDataSource());
    return read("userdata.bin");
}

TEST(Saves, AFileFromAnotherProgramLoadsWithoutItsUnplayableCats) {
    Stage stage;
    // Written by a script. Its board holds a green cat under a wrong key, a cat of colour 6, a cat in
    // column 10 and a plain number.
    write("userdata.bin", R"(<?xml version="1.0"?><!DOCTYPE plist>
<plist version="1.0"><dict><key>kMVKeyedArchiverKey</key><string>
796x65fgfBM0k6dVyR8QXMUgui23zS+4+itpd4jjnbKID5h+9FyG8peVIVq0UzAcKaytX8+xBLq9Ll07T56lb8orWstnv5c+
cfjLb6JNoHdmV6u2fM3dqKq8ouJv9K5N7QDZknHr2AvZ7eHC27tAHR16MmzfO4MIaMshjfUcVoad6gcWvla6EN1s/TXXtsxn
0GQdCwmo1XkGLsUAs07B2hF1Ka9G5nDIgj52elUaxj5dXiMbRYaj6yqKYLIH0CLPV+3S2vUJDwHWl3z55ky/E65DdM2NLUKT
zEcoZf0SVuN/7BleSVC1zEAntMI5CWQr5ZLDxOtn0ru8q4RiGow+UL7VOqXImIGV+Kk9BcYTVIvsK1RS/Zon6H95XW0+ktSL
TzhaUyYr+k0o5L9X+mzlJsTycGIZ6kkuZxAhLuF8pjIARpHhMAKCUmWQOb10qyBajv2ryJFMhd+X9fYQ6mw3qPmrx4ThjSBp
a5TOYTXRx8zeIcfFGfkL3ABs8XmQOdSXJwLdQcxJQvKCpH8i0CSz5s32JiuA2jhGQGeriqyOB8c1VaSDWBnxte26cpOlq7b3
TXWlRXF8kl1idq7e2Av2qOyBP8dZ2S1TrD+Juih1Hn6fYLk=
</string></dict></plist>)");
    EXPECT_EQ(profile().getGoldNumber(), 140);
    EXPECT_EQ(profile().getCurrentGame()->getStage(), 7);
    // One of the four entries on the board survives, and the rejected ones cost neither the other
    // values nor the rest of the game.
    EXPECT_EQ(pictureOf(*profile().getCurrentGame()), BoardPicture{".3"});
    EXPECT_EQ(profile().getCurrentGame()->remainStarNumber(), 1);
    EXPECT_TRUE(profile().getOldUser());
    EXPECT_EQ(profile().getPropCountNumber(PropBombs), 3);
    EXPECT_EQ(MVLanguageHelper::getCurrentLanguage(), LanguageRussian);
}

TEST(Saves, WhatIsLoadedSavesAsTheSameText) {
    Game game({.gold = 77, .stage = 4, .score = 6100});
    // Puts a record, a sale time, a level, props and a changed setting into the save, so that the
    // comparison covers more than default values.
    game.user().saveHistoryRecordData();
    game.user().setSpecialScaleTimes();
    game.user().setHightLevel(4);
    game.user().addPropCountNumber(PropRockets, 6);
    appSetting().setIsSoundEffect(false);
    const auto json = [] {
        return RC4Encrypt::decrypt(
                   PropertyList::readDictionary(path("userdata.bin"))->text("kMVKeyedArchiverKey"),
                   "qWillowFrostBeaconX")
            .value();
    };
    DataSource::saveDataSource();
    std::string first = json();
    EXPECT_THAT(
        first,
        testing::StartsWith(
            R"({"appInfo":{"CodingClass":"MVCoder","CodingValue":{"localAppVersion":"","didRate":true,)"));

    // Loads the file into a new object and saves that one, so anything lost or reworded on the way
    // shows as a difference in the text.
    DataSource().save();
    // Loading clears this one flag.
    const std::string flag = R"("ReloadDataForiPhone":)";
    // The 4 is the length of "true", which is cut out after the flag and replaced by "false".
    // Everything else must match to the letter.
    EXPECT_EQ(json(), first.replace(first.find(flag) + flag.size(), 4, "false"));
}

TEST(Saves, FallBackOnTheSideFileThenTheBackupThenAFreshProfile) {
    Game game;
    // The backup is copied through the Java side, so the test has to supply that call.
    game.java.define("keyedArchiverCopyFile", [](const JavaCall& call) {
        return FileSystem().copy(std::get<std::string>(call.arguments[0]),
                                 std::get<std::string>(call.arguments[1]));
    });
    const std::string older = saveWithGold(1);
    EXPECT_EQ(goldAfterRestart(), 1);
    // A start that loads the primary well also copies it to the backup.
    EXPECT_EQ(read("userdatabk.bin"), older);

    const std::string newer = saveWithGold(2);
    // Cut at 500 bytes, the primary no longer loads. The gold of 2 then comes from the side file,
    // since the backup still holds 1.
    write("userdata.bin", newer.substr(0, 500));
    // A folder in the place of its temporary file keeps the primary from being restored.
    std::filesystem::create_directory(path("userdata.bin.tmp"));
    EXPECT_EQ(goldAfterRestart(), 2);
    EXPECT_EQ(read("userdatabk.bin"), older);
    std::filesystem::remove(path("userdata.bin.tmp"));
    // With the folder gone, the same fallback also puts the primary back, byte for byte.
    EXPECT_EQ(goldAfterRestart(), 2);
    EXPECT_EQ(read("userdata.bin"), newer);

    // The backup is set to the older save again, so that a gold of 1 can come from nowhere else.
    // The side file is now a well-formed property list whose text gives no save, so being readable
    // as a list is not enough to be chosen.
    write("userdatabk.bin", older);
    write("userdata.bin", "");
    write("userdata.bin.bk",
          "<plist><dict><key>kMVKeyedArchiverKey</key><string>bm90aGluZw==</string></dict></plist>");
    EXPECT_EQ(goldAfterRestart(), 1);
    EXPECT_EQ(read("userdatabk.bin"), older);

    // A missing primary is treated as a fresh start: the gold is 0 although the backup still held
    // 1.
    FileSystem().remove(path("userdata.bin"));
    EXPECT_EQ(goldAfterRestart(), 0);
    write("userdata.bin", "junk");
    write("userdatabk.bin", "junk");
    EXPECT_EQ(goldAfterRestart(), 0);
}

/// A disk on which one step fails, a write half done. After a kill no later step happens either.
class FaultyDisk : public FileSystem {
public:
    // Takes the place of the current file system for as long as the object lives. The number of
    // good steps counts calls of read, rename, remove and write together.
    FaultyDisk(int goodSteps, bool isKill) : goodSteps_(goodSteps), isKill_(isKill) { install(this); }
    ~FaultyDisk() override { install(nullptr); }

    bool hasFailed() const { return goodSteps_ < 0; }

    std::optional<std::string> read(const std::string& file) override {
        return works() ? FileSystem::read(file) : std::nullopt;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return works() && FileSystem::rename(from, to);
    }
    bool remove(const std::string& file) override { return works() && FileSystem::remove(file); }
    bool write(const std::string& file, std::string_view bytes) override {
        // With no good steps left, this write is the one that fails, so half the bytes go to the
        // disk before works() counts the step and reports failure.
        if (goodSteps_ == 0) FileSystem::write(file, bytes.substr(0, bytes.size() / 2));
        return works() && FileSystem::write(file, bytes);
    }

private:
    // Starting from 1, the first call succeeds and leaves 0. The second fails and leaves -1. The
    // third leaves -2, which succeeds again after a mere failure but not after a kill. A negative
    // count thus means that the failing step has been reached.
    bool works() { return goodSteps_-- > 0 || (goodSteps_ < -1 && !isKill_); }

    int goodSteps_;
    bool isKill_;
};

TEST(Saves, SurviveAFailureOrAKillAtEveryStep) {
    Game game;
    for (const bool isKill : {false, true}) {
        bool isSaved = false;
        // Moves the failure one step later each time until a save ends before reaching it, so the
        // number of steps need not be known here.
        for (int step = 0; !isSaved; ++step) {
            saveWithGold(1);
            game.user().addGoldNumber(1);
            {
                // The block ends the faulty disk before the restart, which must read the files
                // with a working one.
                const FaultyDisk disk(step, isKill);
                isSaved = DataSource::saveDataSource();
                // A save must report success exactly when no step failed. The next check rules out
                // a save that never touches the faulty disk.
                ASSERT_NE(isSaved, disk.hasFailed());
                ASSERT_TRUE(step > 0 || !isSaved);
            }
            // After any failure the old gold must still load, and the new gold counts only once
            // the save has reported success.
            EXPECT_EQ(goldAfterRestart(), isSaved ? 2 : 1) << "step " << step;
        }
    }
}

TEST(Saves, NothingIsWrittenBeforeTheProfileIsLoaded) {
    Stage stage;
    // Saving has to refuse here, since there is no loaded profile and writing defaults could
    // replace a player's save.
    EXPECT_FALSE(DataSource::saveDataSource());
    EXPECT_EQ(read("userdata.bin"), "absent");
}

TEST(Migration, TakesTheLegacyPreferencesOver) {
    Stage stage;
    Dictionary store;
    // These flags are stored as plain text, while the values in the next loop are encrypted one by
    // one.
    for (const auto& [key, value] : {std::pair{"ai105", "false"},
                                     {"IsOneClicked", "true"},
                                     {"HistoryR0", "true"},
                                     {"HistoryR2", "true"}}) {
        store.set(key, String::create(value));
    }
    // The last value lists cats as position and colour. Only the first entry reaches the board:
    // the others have colour 0, colour 9 or row 12, or are the junk and the entry that follows it.
    // The sale time of "nan" must not stop the rest from being taken over.
    for (const auto& [key, value] : {std::pair{"qev100", "9000"},
                                     {"qev101", "11"},
                                     {"GoldNumber", "35"},
                                     {"SpecialSaleTimes", "nan"},
                                     {"OpenGiftBoxCount", "0"},
                                     {"HistoryRecord0g101", "9000"},
                                     {"HistoryRecord2g100", "0"},
                                     {"HistoryRecord2g102", "5"},
                                     {"HistoryRecord2g104", "00_0:3;1_0:0;2_0:9;3_12:1;junk;4_0:2"}}) {
        store.set(key, String::create(*RC4Encrypt::encrypt(value, "QtMarshOwlCipher517")));
    }
    // Has to be on disk before profile() is first called below, because that call does the
    // migration.
    PropertyList::write(store, path("preferences.plist"));

    const MVGameUser& user = profile();
    EXPECT_FALSE(appInfo().getIsFirstLaunch());
    EXPECT_TRUE(appSetting().getisOneClicked());
    EXPECT_EQ(std::pair(user.getHighScore(), user.getGoldNumber()), std::pair(9000, 35));
    EXPECT_TRUE(user.getOldUser() && user.getDidGideGiftBox() && !user.getDidGuideRoulett());
    // Slot 1 is missing, so the game from slot 2 becomes the second record, and the current game
    // is that same object.
    EXPECT_EQ(user.getCurrentGame(), user.records().at(1));
    EXPECT_EQ(pictureOf(*user.getCurrentGame()), BoardPicture{"3"});
    EXPECT_EQ(user.getCurrentGame()->remainStarNumber(), 1);
    EXPECT_EQ(user.getPropCountNumber(PropMagicFish), 11);
    EXPECT_EQ(user.getPropWithID(PropRockets)->getPropState(), PropUnlocked);
    EXPECT_EQ(user.getPropWithID(PropBombs)->getPropState(), PropLocked);
    EXPECT_TRUE(DataSource::saveDataSource());
}

}  // namespace
