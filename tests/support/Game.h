#pragma once

#include "data/DataSource.h"
#include "support/Stage.h"

class StarLayer;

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

    // Playing

    /// Goes straight to the play scene. `play` also waits until its board takes taps.
    void enterPlayScene();
    void play();
    /// Returns the seconds until the board was unlocked. A dialog may lie over it.
    float waitForBoard();
    StarLayer* board() const;

    engine::Vec2 cellPosition(int column, int row) const;
    void tapCell(int column, int row) { tapAt(cellPosition(column, row)); }
    /// A cat that has a neighbour of its colour; null when no move is left.
    const StarData* findMove() const;
    /// Taps as often as the tap mode needs, and does not wait.
    void removeGroup(int column, int row);
    /// Makes moves until the attempt has ended; its bonus is still to be shown.
    void playOut();
    /// Recolours the board so that one pair is left, worth 20 points. One of under three rows stays as it is.
    void leaveOneMove();

    /// Each ends the attempt quickly and waits until its panel takes taps. `winStage` raises the score to the
    /// target first.
    void winStage();
    void loseStage();
    /// From the stage-clear panel to the next open board.
    void nextStage();
};
