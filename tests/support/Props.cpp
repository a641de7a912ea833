/*
 * Plays the props through taps as a player would, and brings the game to the point where one is
 * unlocked. prepareUnlock sets up the data first; the two waits then follow the dialog and the
 * tutorial as they open.
 */
#include "support/Props.h"

#include "play/bar/GuideToolsLayer.h"
#include "play/board/MagicStarLayer.h"
#include "rewards/props/PropUnlockLayer.h"

using namespace engine;

Vec2 propButton(PropID id) { return findPropKind(id)->buttonPosition(); }

int timesUsed(const Game& game, PropID id) {
    constexpr const char* kSounds[] = {"EffectReplace", "propShuffle", "propRockets", "propBombs"};
    // The sounds stand in the order of the ids from PropMagicFish on, so PropMagicFish + 2 counts
    // "propRockets". An id outside these four has no entry.
    return game.audio.count(kSounds[id - PropMagicFish]);
}

const Node* pickerCat(const Game& game, StarValue colour) {
    return game.find<MagicStarLayer>()->getMenu()->childByTag(colour);
}

void selectProp(Game& game, PropID id) {
    game.tapAt(propButton(id));
    game.wait(0.35f);
}

void useProp(Game& game, PropID id, int column, int row) {
    selectProp(game, id);
    game.tapCell(column, row);
    // The other props need only the cell, while this one goes on to a picker, where purple is
    // chosen.
    if (id != PropMagicFish) return;
    game.wait(0.45f);
    game.tap(pickerCat(game, StarPurple));
}

void prepareUnlock(Game& game, PropID id) {
    PropData* prop = game.user().getPropWithID(id);
    prop->setPropState(PropLocked);
    prop->setDidShowUnlock(false);
    prop->setDidGuide(false);
    game.data().setStage(prop->getUnlockLevel());
    if (id == PropMagicFish) game.data().createForGuide();
}

void waitForUnlockDialog(Game& game) {
    game.waitUntil(
        [&] { return game.find<PropUnlockLayer>() && !game.find<PropUnlockLayer>()->getIsShowing(); });
}

const Node* waitForTutorialStep(Game& game) {
    game.waitUntil(
        [&] { return game.find<GuideToolsLayer>() && !game.find<GuideToolsLayer>()->getIsShowing(); });
    return game.find<MenuItem>();
}
