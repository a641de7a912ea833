// The game in a 480x800 window, measured as Limit.cpp measures itself.
//
//   game_bench removal   frame_ms    median wall time of events + update + draw + swap + glFinish
//                        logic_ms    median wall time of update + batching
//   game_bench still     cpu_ms      CPU time of all threads for each 60th of a second, music playing
//   game_bench tour      *_open_ms   longest frame of the visit to each screen
//                        rss_mb      peak resident set, MiB

#include <cstdio>

#include "Measure.h"
#include "Tour.h"
#include "WindowedGame.h"
#include "play/board/StarLayer.h"

using namespace engine;

namespace {

/// Twenty cats of the first colour lie low, so that the others fall on them.
const BoardPicture kTwentyInAGroup{"2345234523", "4523452345", "2345234523", "4523452344", "2345234523",
                                   "4523452345", "2311111523", "4511111345", "2311111523", "4511111345"};

void openBoard(Game& game) {
    game.data().setScore(0);
    layBoard(game.data(), kTwentyInAGroup);
    game.play();
    game.wait(2);
}

/// Calls `frame` from the tap that removes the group until the board is open again.
void playRemoval(Game& game, const std::function<void()>& frame) {
    openBoard(game);
    game.removeGroup(4, 2);
    const auto afterFrame = std::exchange(game.afterFrame, {});
    for (const StarLayer* board = game.board(); board->getIsLock();) frame();
    game.afterFrame = afterFrame;
    if (game.data().cells().size() != 80) throw std::runtime_error("twenty cats should have gone");
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

void measureRemoval() {
    constexpr int kRounds = 3;
    WindowedGame game({.stage = 7});
    game.waitForMainMenu();

    std::vector<double> frames;
    std::vector<double> logic;
    for (int round = 0; round < kRounds; ++round) {
        playRemoval(game, [&] {
            const double start = clockMs(CLOCK_MONOTONIC);
            game.step();
            if (WindowedGame::finishFrame()) frames.push_back(clockMs(CLOCK_MONOTONIC) - start);
        });
        playRemoval(game, [&] {
            const double start = clockMs(CLOCK_MONOTONIC);
            game.step();
            Director::shared().compose();
            logic.push_back(clockMs(CLOCK_MONOTONIC) - start);
            // Drawing leaves the caches as cold as they are in play.
            WindowedGame::finishFrame();
        });
    }
    std::printf("frame_ms=%.3f logic_ms=%.3f\n", median(frames), median(logic));
}

void measureStillBoard() {
    constexpr float kSeconds = 5;
    WindowedGame game({.stage = 7});
    game.waitForMainMenu();
    openBoard(game);
    // The offer that the deal-in brings rocks for 7 s; the board is still once it has gone.
    game.wait(8);

    const double start = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    game.runFor(kSeconds);
    std::printf("cpu_ms=%.3f\n", (clockMs(CLOCK_PROCESS_CPUTIME_ID) - start) / (kSeconds * 60));
}

}  // namespace

int main(int argc, char** argv) try {
    const std::map<std::string, void (*)()> modes{
        {"removal", measureRemoval}, {"still", measureStillBoard}, {"tour", measureTour}};
    const auto mode = modes.find(argc > 1 ? argv[1] : "");
    if (mode == modes.end()) {
        std::fputs("usage: game_bench removal|still|tour\n", stderr);
        return 2;
    }
    mode->second();
    // The driver reports a missing resource as a test's failure.
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "game_bench: %s\n", error.what());
    return 1;
}
