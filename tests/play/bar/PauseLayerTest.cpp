/*
 * Opens the pause panel from the play scene and checks its switches and the way it closes.
 * Settings are changed in one opening and read back through the buttons of the next. The board
 * below serves as a witness: its score must stay 0 whatever is tapped.
 */
#include "play/bar/PauseLayer.h"

#include "support/Gallery.h"
#include "support/Game.h"

namespace {

void pauseGame(Game& game) {
    game.tap("BottomLayer/pause.png");
    game.wait(0.8f);
}

TEST(PausePanel, SwitchesActAtOnceAndAreShownAsTheyWereLeft) {
    Game game({.board = kOneMoveLeft});
    appSetting().setIsOneClicked(true);
    game.play();
    pauseGame(game);

    game.audio.effects.clear();
    game.tap("BottomLayer/soundEffect.png");
    game.tap("BottomLayer/music.png");
    game.tap("BottomLayer/tapOne.png");
    // Sound effects were switched off first, and that tap itself is already silent. Switching them
    // on again below is heard with the very same tap.
    EXPECT_THAT(game.audio.effects, testing::IsEmpty());
    EXPECT_FALSE(game.audio.isMusicPlaying());
    game.tap("BottomLayer/pauseSingle.png");
    game.wait(0.5f);
    // One-tap mode was on at the start, so without the switch this tap would have scored.
    game.tapCell(0, 1);
    EXPECT_EQ(game.data().getScore(), 0) << "the first tap only selects";

    pauseGame(game);
    game.tap("BottomLayer/soundEffectClosed.png");
    EXPECT_THAT(game.audio.effects, testing::ElementsAre("EffectButton"));
    game.tap("BottomLayer/musicClose.png");
    EXPECT_TRUE(game.audio.isMusicPlaying());
    game.tap("BottomLayer/tapTwo.png");
    EXPECT_TRUE(appSetting().getisOneClicked());
}

TEST(PausePanel, ATapElsewhereClosesItOnceItIsInAndNeverReachesTheBoard) {
    Game game({.board = kOneMoveLeft});
    game.play();
    game.tap("BottomLayer/pause.png");
    game.wait(0.5f);
    // Half a second after the pause button the panel is still on its way in, so this tap must not
    // close it.
    game.tapCell(4, 0);
    game.wait(1);
    EXPECT_TRUE(game.find<PauseLayer>());

    game.tapCell(4, 0);
    game.wait(0.3f);
    // By now the panel is leaving but still holds back taps, so even the taps of a full removal
    // score nothing.
    game.removeGroup(1, 1);
    game.wait(0.1f);
    EXPECT_FALSE(game.find<PauseLayer>());
    EXPECT_EQ(game.data().getScore(), 0);
}

TEST(Gallery, PausePanel) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options});
        game.play();
        pauseGame(game);
        game.tap("BottomLayer/music.png");
        snapshot(game, "pause");
    });
}

}  // namespace
