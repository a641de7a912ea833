// The heads-up display's counters.

#include "play/hud/TopInfoLayer.h"

#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "play/hud/StageClearTrail.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr Color kBestScoreColor{255, 0, 0};
constexpr Color kTargetColor{255, 127, 0};

}  // namespace

bool TopInfoLayer::init(MVGameData* game) {
    // A null game fails here, before anything is loaded or placed; the update calls below read
    // gameData unchecked.
    if (!game) return false;
    loadResoueces();
    gameData = game;
    setIgnoresAnchorForPosition(false);
    // The panels, the score and the gold button are placed by their distance below height(), so
    // the size has to be set first.
    setContentSize({windowSize().width, art(200, 200, 240)});
    menu = Menu::create();
    addChild(menu, 1);

    Node* bestPanel = addPanel(art(30, 30, 36));
    // Serves the stage panel as well, since addPanel gives both the same background picture.
    const float middle = bestPanel->height() / 2;
    highScoreLabel = addCounter(bestPanel, "GameText/HighScore.png", {4, middle}, 2);
    highScoreLabel->setColor(kBestScoreColor);
    updateHeighScore();

    Node* stagePanel = addPanel(art(85, 85, 102));
    stageLabel = addCounter(stagePanel, "GameText/Stage.png", {6, middle}, 2);
    updateStageLable();
    // Moves the caption alone: addCounter takes the caption's height from its point but sets the
    // number at half the panel's height.
    const float lift = MVLanguageHelper::getCurrentLanguage() == LanguageThai ? art(6) : 0;
    targetLabel = addCounter(stagePanel, "GameText/Target.png", {art(230), middle + lift}, 4);
    targetLabel->setColor(kTargetColor);
    updateTargetLable();

    Node* scorePanel = place(frameSprite("Game/ScoreBG.png"), {width() / 2, height() - art(156, 156, 187)});
    scoreLabel = scorePanel->place(ScoreLabel::create(game->getScore(), kDigits, kDigitsTexture),
                                   scorePanel->center());
    showGoldButton();

    // A game that comes in with its stage already cleared gets the badge at rest, in the place and
    // size where showLevelClearedSprite's flight ends.
    if (game->getIsStageCleared()) {
        stageClearedSprite = place(frameSprite(kStageClearFrame), restingBadgePosition());
        stageClearedSprite->setScale(kRestingBadgeScale);
    }
    return true;
}

void TopInfoLayer::loadResoueces() { loadSheet("Game/ScoreNumber"); }

Sprite* TopInfoLayer::addPanel(float belowTop) {
    return place(frameSprite("Game/TopNumberBG.png"), {2, height() - belowTop}, 0, anchors::kLeft);
}

// Sets the number by the caption's measured width, so a wider caption pushes it along: at x = 4,
// with a caption 100 wide and a gap of 2, the number starts at 106. It is created empty, and init
// fills it through the matching update method.
MVLabelSpriteFrame* TopInfoLayer::addCounter(Node* panel, const char* caption, Vec2 at, float gap) {
    const Node* title = panel->place(frameSprite(caption), at, 0, anchors::kLeft);
    NumberLabel* number = NumberLabel::create("", "ScoreNumber/highS", kDigitsTexture);
    number->setScale(art(1.9f));
    return panel->place(number, {at.x + title->width() + gap, panel->height() / 2}, 0, anchors::kLeft);
}

Vec2 TopInfoLayer::restingBadgePosition() const { return {width() - art(95), height() - art(155, 155, 190)}; }

// Can be called again to rebuild the button. The gold label is the button's child and leaves with
// it, so the field must be pointed at the new label before updateGoldNumberLabel next uses it.
void TopInfoLayer::showGoldButton() {
    discard(goldButton);
    Sprite* face = frameSprite("Game/goldButton.png");
    face->place(frameSprite("CommonResource/goldAdd.png"), artPoint(59, 17));
    goldButton = menu->place(MenuItemNormalSprite::create(face, [this] { goldButtonAction(); }),
                             {width() - art(97), height() - art(47, 47, 56)});
    goldLabel = goldButton->place(goldNumber(profile().getGoldNumber()),
                                  {goldButton->width() - art(65), goldButton->height() - art(34)});
}

void TopInfoLayer::goldButtonAction() {
    if (delegate) delegate->topInfoLayer_goldButtonAction();
}

void TopInfoLayer::updateTargetLable() { targetLabel->setString(std::to_string(gameData->getTargetScore())); }

void TopInfoLayer::updateStageLable() { stageLabel->setString(std::to_string(gameData->getStage())); }

void TopInfoLayer::updateHeighScore() { highScoreLabel->setString(std::to_string(profile().getHighScore())); }

void TopInfoLayer::updateGoldNumberLabel() {
    goldLabel->setString(std::to_string(profile().getGoldNumber()));
}

void TopInfoLayer::blinkTargetLabel() {
    // A blink that began during another would take "hidden" for the state to return to.
    targetLabel->stopAllActions();
    targetLabel->run(blink(1, 5));
}
