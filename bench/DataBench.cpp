// Saving, loading and board generation. Each should stay under 5 ms.

#include <benchmark/benchmark.h>

#include "data/DataSource.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

/// Holds the one file that matters in memory, which leaves the disk's sync out of the figures.
struct OneFileDisk : FileSystem {
    OneFileDisk() {
        Files::setWritableFolder("/in-memory/");
        install(this);
    }
    ~OneFileDisk() override { install(nullptr); }

    static bool isSave(const std::string& path) { return path.find("userdata") != std::string::npos; }
    bool exists(const std::string& path) override {
        return isSave(path) ? !content.empty() : FileSystem::exists(path);
    }
    std::optional<std::string> read(const std::string& path) override {
        return isSave(path) ? content : FileSystem::read(path);
    }
    bool write(const std::string&, std::string_view bytes) override { return !(content = bytes).empty(); }
    bool rename(const std::string&, const std::string&) override { return true; }

    std::string content;
};

/// Five records and a game in progress, all with full boards.
void fill(MVGameUser& user) {
    for (int score = 1000; score <= 5000; score += 1000) {
        user.setCurrentGame(MVGameData::create());
        user.getCurrentGame()->setScore(score);
        user.saveHistoryRecordData();
    }
    user.setCurrentGame(MVGameData::create());
}

void saveFullProfile(benchmark::State& state) {
    const OneFileDisk disk;
    DataSource source;
    fill(*source.getGameUser());
    for ([[maybe_unused]] auto round : state) {
        if (!source.save()) state.SkipWithError("the save failed");
        ReleasePool::drain();
    }
}
BENCHMARK(saveFullProfile)->Unit(benchmark::kMillisecond);

void loadFullProfile(benchmark::State& state) {
    const OneFileDisk disk;
    DataSource source;
    fill(*source.getGameUser());
    source.save();
    for ([[maybe_unused]] auto round : state) {
        if (DataSource().getGameUser()->records().size() != MVGameUser::kMaxRecords)
            state.SkipWithError("the load failed");
        ReleasePool::drain();
    }
}
BENCHMARK(loadFullProfile)->Unit(benchmark::kMillisecond);

/// The worst case, which chance almost never allows: every assist at its highest and no fill accepted.
void generateWithEveryAttempt(benchmark::State& state) {
    using Difficulty = MVGameDifficultyController;
    MVGameBoardGenConfig config = Difficulty::getBoardGenConfig(3, 1);
    Difficulty::applyPlayOnBoardAssist(config, 3);
    Difficulty::applyChallengeBoardAssist(config);
    Difficulty::applyEmotionalAssist(config, Difficulty::getEmotionalAssistStrength(3));
    state.counters["attempts"] = config.maxAttempts;

    MVGameData game;
    for ([[maybe_unused]] auto round : state) {
        for (int attempt = 0; attempt < config.maxAttempts; ++attempt) {
            game.fillCatsWithWeightedRandom(config);
            benchmark::DoNotOptimize(MVGameData::isBoardAcceptable(game.analyzeBoardQuality(), config, 1));
        }
    }
}
BENCHMARK(generateWithEveryAttempt)->Unit(benchmark::kMillisecond);

}  // namespace
