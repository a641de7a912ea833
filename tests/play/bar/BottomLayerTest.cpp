/*
 * Plays the real scene to check the bar of props in two awkward situations. In the first the
 * profile lacks one prop, and calls about that prop must neither lock the bar nor spoil the
 * others. In the second an ad comes and goes while the prop banner is shown.
 */
#include "play/bar/BottomLayer.h"

#include "support/Props.h"
#include "support/ScriptedAds.h"

namespace {

TEST(PropsBar, LeavesOutThePropThatTheProfileLacks) {
    Game game({.board = kOneMoveLeft});
    game.user().getPropDic()->remove(PropData::getKeyWithID(PropShuffle));
    game.play();
    EXPECT_EQ(game.all<PropSprite>().size(), 3u);

    selectProp(game, PropShuffle);
    auto* bar = game.find<BottomLayer>();
    bar->updateShuffleCount(true);
    bar->showSelectedForGuide(PropShuffle);
    EXPECT_FALSE(bar->getIsLocked());
    useProp(game, PropRockets, 4, 0);
    EXPECT_EQ(stock(PropRockets), 2);
}

TEST(PropsBar, BannerStaysBelowTheAdEvenWhenThatComesWhileItDrops) {
    Game game;
    ScriptedAds ads(game);
    game.play();
    // The banner's y is its middle, so half its height comes off as well: in a window 800 high, a
    // banner 100 high at y 675 leaves 75.
    const auto gapAbove = [&] {
        const engine::Node* banner = game.sprites(kPropBanner).at(0)->parent();
        return engine::windowSize().height - banner->y() - banner->height() / 2;
    };
    game.tapAt(propButton(PropBombs));
    game.wait(0.1f);
    ads.showBanner(75);
    game.wait(0.6f);
    EXPECT_NEAR(gapAbove(), 75, 0.1f);
    ads.hideBanner();
    game.wait(0.6f);
    EXPECT_NEAR(gapAbove(), 0, 0.1f);
}

}  // namespace
