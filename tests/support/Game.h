#pragma once

#include "data/DataSource.h"
#include "support/Stage.h"

/// A board as text: one string to a row, the top row first and the last one on the floor. The digits
/// 1 to 5 are colours and anything else is empty.
using BoardPicture = std::vector<std::string>;

inline const BoardPicture kOneMoveLeft{"11234", "23451"};

void layBoard(MVGameData& game, const BoardPicture& rows);
/// Without the empty rows above and the dots that would end a row.
BoardPicture pictureOf(const MVGameData& game);

struct GameOptions {
    StageOptions on{};
    /// Leaves the profile as the save folder has it, fresh for an empty one, and ignores all below.
    bool asSaved = false;

    int gold = 0;
    /// Of the current game.
    int stage = 1;
    int score = 0;
    /// Empty for a generated one.
    BoardPicture board{};
};

/// A Stage with a player. Unless `asSaved`, that is an old hand in the middle of a game: every gift is
/// taken, every guide seen and every prop unlocked, so nothing pops up unasked.
class Game : public Stage {
public:
    explicit Game(const GameOptions& options = {});

    /// Launches the real application and waits, through the splash, until the main menu takes taps.
    void launch();
    /// The same wait, for a game that is on its way there.
    void waitForMainMenu();

    MVGameUser& user() const { return profile(); }
    /// The current game.
    MVGameData& data() const { return *user().getCurrentGame(); }
    int gold() const { return user().getGoldNumber(); }
};
