// The real program in a virtual display, played with the mouse and stopped as a desktop stops it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "menus/main/MainMenuLayer.h"
#include "menus/main/NewUserLayer.h"
#include "play/GameLayer.h"
#include "support/Game.h"

using namespace engine;

namespace {

constexpr Size kWindow{480, 800};

struct Click {
    /// Seconds after the one before.
    double delay;
    Vec2 pixel;
};

/// Where a player clicks, at the window's size: through a first launch to New Game, and on each cell.
struct Plan {
    std::vector<Click> toBoard;
    /// By column, then row from the floor.
    std::vector<Vec2> cells;
};

/// Finds the plan by playing a first launch in this process.
Plan findPlan() {
    Game game({.on = {.frame = kWindow}, .asSaved = true});
    const auto pixelOf = [](const Node* node) {
        return Director::shared().view().toFrame(node->toWorld(node->center()));
    };
    Plan plan;
    double last = game.clock.seconds;
    const auto click = [&](const Node* node) {
        plan.toBoard.push_back({game.clock.seconds - last, pixelOf(node)});
        last = game.clock.seconds;
        game.tap(node);
    };

    game.launch();
    if (game.find<NewUserLayer>()) {
        click(game.find<MenuItem>());
        game.waitUntil([&] { return !game.find<NewUserLayer>(); });
        game.waitForMainMenu();
    }
    click(game.sprites("MainMenu/NewGame").at(0));
    game.waitForBoard();
    // The last click stands for the moment at which the board opens.
    plan.toBoard.push_back({game.clock.seconds - last, {}});
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row)
            plan.cells.push_back(Director::shared().view().toFrame(game.cellPosition(column, row)));
    }
    return plan;
}

/// The current game of a save, as a board picture under its score, and the tap mode.
struct SavedGame {
    int score = -1;
    bool isOneClicked = false;
    BoardPicture board;
};

SavedGame readSave(const std::string& folder, const std::string& scratch) {
    // A copy, so that reading, which keeps a backup, leaves the game's folder alone.
    std::filesystem::create_directories(scratch);
    std::filesystem::copy_file(folder + "userdata.bin", scratch + "userdata.bin",
                               std::filesystem::copy_options::overwrite_existing);
    inOwnProcess([&] {
        Game saved({.on = {.saveFolder = scratch}, .asSaved = true});
        std::ofstream out(scratch + "game");
        if (const MVGameData* game = saved.user().getCurrentGame()) {
            out << game->getScore() << ' ' << appSetting().getisOneClicked() << '\n';
            for (const std::string& row : pictureOf(*game)) out << row << '\n';
        }
    });
    SavedGame game;
    std::ifstream in(scratch + "game");
    in >> game.score >> game.isOneClicked;
    for (std::string row; in >> row;) game.board.push_back(row);
    return game;
}

using Cell = std::pair<int, int>;

/// The cats of the group at `cell`, by column and row from the floor.
std::set<Cell> groupAt(const BoardPicture& board, Cell cell) {
    const auto colour = [&](Cell at) {
        const auto [column, row] = at;
        const int line = static_cast<int>(board.size()) - 1 - row;
        return line >= 0 && row >= 0 && column >= 0 && column < std::ssize(board[line]) ? board[line][column]
                                                                                        : '.';
    };
    std::set<Cell> group{cell};
    for (std::vector<Cell> open{cell}; !open.empty();) {
        const auto [column, row] = open.back();
        open.pop_back();
        for (const Cell& next :
             {Cell{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}}) {
            if (colour(next) == colour(cell) && group.insert(next).second) open.push_back(next);
        }
    }
    return group;
}

int catsOn(const BoardPicture& board) {
    int cats = 0;
    for (const std::string& row : board) cats += static_cast<int>(std::ranges::count_if(row, ::isdigit));
    return cats;
}

/// A child process that runs `argv` with `environment` added, and `descriptors` moved to the given numbers.
pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const std::vector<std::pair<int, int>>& descriptors) {
    const pid_t child = fork();
    if (child != 0) return child;
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    for (const auto& [from, to] : descriptors) dup2(from, to);
    std::vector<char*> words;
    words.reserve(argv.size() + 1);
    for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    execvp(words[0], words.data());
    _exit(127);
}

/// A virtual display of the window's size; empty, and nothing left running, when none can start.
std::string startDisplay(pid_t& server) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "";
    // Xvfb writes the number of the display that it found free to the descriptor that it is given.
    server = start({"Xvfb", "-displayfd", "3", "-screen", "0", "480x800x24", "-nolisten", "tcp", "-noreset"},
                   {}, {{pipe[1], 3}});
    close(pipe[1]);
    std::string number;
    pollfd ready{pipe[0], POLLIN, 0};
    while (poll(&ready, 1, 10000) > 0) {
        char character;
        if (read(pipe[0], &character, 1) != 1 || character == '\n') break;
        number += character;
    }
    close(pipe[0]);
    if (number.empty() && server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    return number.empty() ? "" : ':' + number;
}

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST(WindowedGame, KeepsAMoveMadeWithTheMouseWhenItIsTerminated) {
    const TemporaryFolder scratch;
    inOwnProcess([&] {
        const Plan plan = findPlan();
        std::ofstream out(scratch.path() + "plan");
        for (const Click& click : plan.toBoard)
            out << click.delay << ' ' << click.pixel.x << ' ' << click.pixel.y << '\n';
        for (const Vec2 cell : plan.cells) out << "0 " << cell.x << ' ' << cell.y << '\n';
    });
    std::vector<Click> clicks;
    std::ifstream planned(scratch.path() + "plan");
    for (Click click; planned >> click.delay >> click.pixel.x >> click.pixel.y;) clicks.push_back(click);
    ASSERT_GT(clicks.size(), 100u);
    const std::vector<Click> cells(clicks.end() - kBoardSide * kBoardSide, clicks.end());
    clicks.erase(clicks.end() - kBoardSide * kBoardSide, clicks.end());

    pid_t server = -1;
    const std::string display = startDisplay(server);
    if (display.empty()) GTEST_SKIP() << "Xvfb cannot start here";

    const std::string saves = scratch.path() + "data/zundra/";
    const std::string log = scratch.path() + "log";
    // The leak check of a sanitizer build sees the session bus's cache, which lives until the process ends.
    std::ofstream(scratch.path() + "leaks") << "leak:libdbus-1\n";
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t program = start({buildFolder() + "zundra", "--size", "480x800"},
                                {"DISPLAY=" + display, "XDG_DATA_HOME=" + scratch.path() + "data",
                                 "XDG_RUNTIME_DIR=" + scratch.path(), "SDL_AUDIODRIVER=dummy",
                                 "LSAN_OPTIONS=suppressions=" + scratch.path() + "leaks"},
                                {{output, STDOUT_FILENO}, {output, STDERR_FILENO}});
    close(output);
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    const CommandResult window =
        runCommand("timeout 30 env " + xdotool + "search --sync --onlyvisible --name '^Zundra$' | head -1");
    EXPECT_EQ(window.status, 0) << window.output;
    const std::string id = window.output.substr(0, window.output.find('\n'));
    const auto clickAt = [&](Vec2 pixel) {
        const CommandResult clicked = runCommand(xdotool + "mousemove --window " + id + ' ' +
                                                 std::to_string(static_cast<int>(pixel.x)) + ' ' +
                                                 std::to_string(static_cast<int>(pixel.y)) + " click 1");
        EXPECT_EQ(clicked.status, 0) << clicked.output;
    };

    // The real clock runs as the planning one did, with room for a slow machine.
    sleepFor(2);
    for (std::size_t click = 0; click < clicks.size(); ++click) {
        sleepFor(clicks[click].delay * 2 + 1.5);
        if (click + 1 < clicks.size()) clickAt(clicks[click].pixel);
    }
    // Hidden, the game goes to the background and saves the board that it has dealt.
    for (const char* command : {"windowunmap --sync ", "windowmap --sync "}) {
        std::string line = xdotool;
        line.append(command).append(id);
        EXPECT_EQ(runCommand(line).status, 0);
        sleepFor(1);
    }
    const SavedGame dealt = readSave(saves, scratch.path() + "dealt/");
    ASSERT_EQ(dealt.score, 0) << "the new game is not in the save";
    ASSERT_EQ(catsOn(dealt.board), 100);

    std::set<Cell> group;
    for (int cell = 0; cell < kBoardSide * kBoardSide && group.size() < 2; ++cell)
        group = groupAt(dealt.board, {cell / kBoardSide, cell % kBoardSide});
    ASSERT_GE(group.size(), 2u);
    const Vec2 cat = cells[group.begin()->first * kBoardSide + group.begin()->second].pixel;
    clickAt(cat);
    if (!dealt.isOneClicked) {
        sleepFor(0.2);
        clickAt(cat);
    }
    sleepFor(2);

    kill(program, SIGTERM);
    int status = -1;
    waitpid(program, &status, 0);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::ifstream said(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << ": " << std::string(std::istreambuf_iterator<char>(said), {});

    const SavedGame played = readSave(saves, scratch.path() + "played/");
    const int size = static_cast<int>(group.size());
    EXPECT_EQ(played.score, 5 * size * size);
    EXPECT_EQ(catsOn(played.board), 100 - size);
}

}  // namespace
