#pragma once

#include "audio/GameSound.h"
#include "data/game/MVGameData.h"
#include "engine/input/Menu.h"
#include "menus/guide/GuideLayer.h"
#include "menus/records/ChallengeTipsLayer.h"
#include "platform/ads/MVAdLayer.h"
#include "ui/kit/MVLabelSpriteFrame.h"

/// The records screen: the player's five best games. The unfinished one can be continued, and a finished
/// one replayed from the start of its last stage, for gold. The screen never saves.
class HistoryRecordLayer : public morvek::MVAdLayer,
                           public ChallengeTipsLayerDelegate,
                           public GuideLayerDelegate {
public:
    using Games = std::vector<engine::RefPtr<MVGameData>>;

    static engine::Scene* scene() { return engine::Scene::create(create()); }
    static HistoryRecordLayer* create() { return engine::make<HistoryRecordLayer>(); }
    bool init() override;

    void ChallengeTipsLayerDelegate_SureToChallenge(int row) override;
    void guideLayer_HistoryRecordItemAction() override;
    bool onBackKey(engine::KeyPhase phase) override;

    /// The games shown, best first. They are the profile's own, not copies.
    const Games& getHistoryRecordArray() const { return historyRecordArray; }
    void setHistoryRecordArray(Games games) { historyRecordArray = std::move(games); }
    engine::Menu* getMenu() const { return menu; }
    void setMenu(engine::Menu* newMenu) { menu = newMenu; }
    engine::MenuItem* getMagicFishItem() const { return magicFishItem; }
    void setMagicFishItem(engine::MenuItem* item) { magicFishItem = item; }
    morvek::MVLabelSpriteFrame* getMagicFishLabel() const { return magicFishLabel; }
    void setMagicFishLabel(morvek::MVLabelSpriteFrame* label) { magicFishLabel = label; }
    engine::Sprite* getBottomBarSprite() const { return bottomBarSprite; }
    void setBottomBarSprite(engine::Sprite* sprite) { bottomBarSprite = sprite; }

    static int getCurrentDdaTier();
    static void playSoundEffect(GameSoundEffect effect) { playSound(effect); }

private:
    void onEnter() override;
    void willChangeToAdUI() override { showAllItems(); }
    void willChangeToNormalUI() override { showAllItems(); }

    void sortUserRecordData();
    static void sortData(Games& games);
    /// Null for a row that shows none.
    MVGameData* gameInRow(int row) const;

    void addScenery();
    void recordTablePartition();
    void addBottomBar();
    void magicFishPart();
    static engine::Node* magicFishNode();
    float magicFishY() const;
    void showAllItems();
    void didShowItems() { areItemsShown = true; }
    void updateMagicFishData();
    void didGetMagicFish() { updateMagicFishData(); }

    void showGuideLayer();
    void showStoreLayer();
    void showChallengeTipsLayer(int row, int stage, int cost);

    void backHomeButtonAction();
    void magicFishButtonAction();
    void replayButtonAction(int row);

    void continueGame(MVGameData* game);
    void goingToGameScene(MVGameData* game);
    void goingToGameLayer();
    void goingToHomeScene();
    /// False when the screen is already leaving.
    bool beginLeaving();

    Games historyRecordArray;
    engine::RefPtr<engine::Menu> menu;
    engine::RefPtr<engine::MenuItem> magicFishItem;
    engine::RefPtr<morvek::MVLabelSpriteFrame> magicFishLabel;
    engine::RefPtr<engine::Sprite> bottomBarSprite;
    /// The back key waits for this.
    bool areItemsShown = false;
    bool isLeaving = false;
};
