#pragma once

class MVGameUser;

/// How much help the player gets, from 0 to 100.
using MVGameAssistLevel = int;
/// The assist level in four steps, from 0 to 3. A higher tier means friendlier boards.
using MVDdaTier = int;

inline constexpr MVGameAssistLevel kStartingAssistLevel = 60;
inline constexpr MVGameAssistLevel kHighestAssistLevel = 100;
inline constexpr MVDdaTier kStartingDdaTier = 2;

/// What the board generator aims for.
struct MVGameBoardGenConfig {
    /// The chance, in percent, that a cat copies its left or lower neighbour.
    int sameColourBias;
    int minLargestGroup;
    /// Groups of four or more.
    int minMediumLargeGroups;
    /// The share of groups of two or three among all groups.
    float maxSmallGroupShare;
    int maxAttempts;
};

/// The groups of a board; a lone cat is not a group.
struct MVGameBoardQuality {
    int groupCount = 0;
    int largestGroup = 0;
    /// Of 2 or 3, of 4 to 6, and of 7 or more cats.
    int smallGroups = 0;
    int mediumGroups = 0;
    int largeGroups = 0;
    int potentialScore = 0;
};

/// The rules by which boards follow the player's wins and losses.
class MVGameDifficultyController {
public:
    static MVDdaTier getDdaTierWithAssistLevel(MVGameAssistLevel level);
    /// Moves one tier at most, and leaves a tier less readily than it enters it.
    static MVDdaTier getDdaTierWithAssistLevel(MVGameAssistLevel level, MVDdaTier current);

    static MVGameBoardGenConfig getBoardGenConfig(MVDdaTier tier, int stage);
    /// For a continue; `level` is 1 for the first and grows with each paid one.
    static void applyPlayOnBoardAssist(MVGameBoardGenConfig& config, int level);
    /// For a replayed record.
    static void applyChallengeBoardAssist(MVGameBoardGenConfig& config);
    /// For a player who keeps losing one stage.
    static void applyEmotionalAssist(MVGameBoardGenConfig& config, int strength);
    static int getEmotionalAssistStrength(int stuckStageFailCount);

    static bool isNearMissFail(int shortfall) { return shortfall >= 1 && shortfall <= 400; }

    /// Moves the player's assist level, streaks and tier. The largest group and the cats left decide
    /// nothing.
    static void updateGameDifficultyProfileOnRoundEnd(MVGameUser* user, bool won, int stage, int shortfall,
                                                      int largestGroup, int catsLeft, bool usedPlayOn);
};
