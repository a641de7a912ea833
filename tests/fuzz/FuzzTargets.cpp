/*
 * Feeds arbitrary input to the JSON parser and to the loading of saved games, and aborts when a
 * promise is broken. The JSON target checks a round trip directly. The other two wrap the input as
 * a save file, place it in memory and start the game's data on it, so that loading, playing on and
 * saving all meet whatever the input produced. Pooled objects are released after each input.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "data/DataSource.h"
#include "data/legacy/RC4Encrypt.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "foundation/AppConfig.h"
#include "foundation/json/MVJSON.h"
#include "foundation/util/MVStringUtil.h"

using namespace engine;
using namespace morvek;

namespace {

const std::string kFolder = "/in-memory/";

/// Keeps the save folder in memory, and reads the package from the disk.
struct MemoryDisk : FileSystem {
    // Installing makes this the current file system, so it must exist before any game data is
    // created and outlive it.
    MemoryDisk() {
        Files::setWritableFolder(kFolder);
        install(this);
    }
    ~MemoryDisk() override { install(nullptr); }

    // Files in memory hide those on disk, and other paths fall through, so the game still finds
    // its packaged resources.
    bool exists(const std::string& path) override { return files.contains(path) || FileSystem::exists(path); }
    std::optional<std::string> read(const std::string& path) override {
        return files.contains(path) ? files[path] : FileSystem::read(path);
    }
    bool write(const std::string& path, std::string_view bytes) override {
        files[path] = bytes;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return write(to, files[from]) && remove(from);
    }
    bool remove(const std::string& path) override { return files.erase(path) > 0; }

    std::map<std::string, std::string> files;
};

// Aborting makes a broken promise look like a crash, which a fuzzer records together with its
// input.
void require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

/// Starts the game's data on one file, uses what was loaded, and saves it.
void startWith(const char* name, const std::string& bytes) {
    // Declared before the data source and so destroyed after it; the source may use files for as
    // long as it lives.
    MemoryDisk disk;
    disk.write(kFolder + name, bytes);
    DataSource source;
    MVGameUser& user = *source.getGameUser();
    // Null is a valid outcome here: the input need not contain a game, and the checks on the user
    // still run.
    if (MVGameData* game = user.getCurrentGame()) {
        for (StarData* cat : game->cells()) {
            // The position stored in each cat must lead back to that same cat, or moves on the
            // board would act on the wrong one.
            require(cat->isPlayable() && game->starDataWithPos(cat->getPosX(), cat->getPosY()) == cat,
                    "every cat is in its place");
        }
        game->shuffleCatsForce();
        // From here the game goes on as in play, so that odd loaded values pass through prices,
        // difficulty, history and the next stage before they are saved.
        user.addGoldNumber(game->getPlayOnPrice() + game->getMagicFishForRecord());
        MVGameDifficultyController::updateGameDifficultyProfileOnRoundEnd(
            &user, false, game->getStage(), game->getTargetScore(), 0, 0, false);
        user.saveHistoryRecordData();
        game->backToBeginGameState(game->getReplayDdaTier());
        game->goToNextStage(user.getDdaTier());
    }
    user.startNewDayIfDue();
    user.setSpecialScaleTimes();
    require(source.save(), "whatever was loaded can be saved");
    // A second data source reads what was just saved to memory; the gold stands as a sample of the
    // whole state.
    require(DataSource().getGameUser()->getGoldNumber() == user.getGoldNumber(), "and loaded again");
}

void fuzzJson(const std::string& input) {
    MVJSON* json = MVJSON::create();
    const Ref* value = json->objectWithString(input.c_str());
    if (!value) return require(!json->errorTrace()->empty(), "a failure has a cause");
    const String* text = json->stringWithObject(value);
    // The written text must itself be readable, which catches output that the parser would refuse.
    require(text && json->objectWithString(text->c_str()), "what was read can be written and read again");
}

// Blind changes never get through a cipher, so an input that is not XML stands for the plain text.

/// The plain text is the save's JSON.
void fuzzArchive(const std::string& input) {
    Dictionary container;
    container.set("kMVKeyedArchiverKey",
                  String::create(*MVEncryptRC4::encrypt(input, AppConfig::text(kArchiveCipherKey))));
    // Input starting with '<' goes in as the file itself, which tests the property list reader;
    // the rest is enciphered and wrapped first.
    startWith("userdata.bin", input.starts_with('<') ? input : PropertyList::serialize(container));
}

/// The plain text has lines "key=value" for enciphered values and a bare key for a flag that is set.
void fuzzMigration(const std::string& input) {
    Dictionary store;
    for (const std::string& line : componentsSeparatedByString(input, "\n")) {
        // Only the first '=' separates, so "a=b=c" stores "b=c" under a, while a bare "a" is
        // stored as an unenciphered "1".
        const std::size_t equals = line.find('=');
        const bool isFlag = equals == std::string::npos;
        store.set(line.substr(0, equals),
                  String::create(isFlag ? "1"
                                        : *RC4Encrypt::encrypt(line.substr(equals + 1),
                                                               AppConfig::text("legacySettingsKey"))));
    }
    startWith("preferences.plist", input.starts_with('<') ? input : PropertyList::serialize(store));
}

}  // namespace

void fuzz(std::string_view target, const std::string& input) {
    (target == "json" ? fuzzJson : target == "archive" ? fuzzArchive : fuzzMigration)(input);
    // Empties the pool after every input; objects would otherwise pile up over a long run.
    ReleasePool::drain();
}
