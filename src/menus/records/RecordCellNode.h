#pragma once

#include "data/game/MVGameData.h"
#include "engine/input/Menu.h"
#include "ui/kit/MVLabelSpriteFrame.h"

/// One row of the records screen: rank, stage, score, and a button that continues the game or names the
/// price of replaying it. It needs the records, common and price-number sheets.
class RecordCellNode : public engine::Node {
public:
    using Callback = std::function<void(int row)>;

    /// Row 0 is the best. Without a game the row is an empty strip.
    static RecordCellNode* create(MVGameData* game, int row, const Callback& callback,
                                  bool continueFaceForced) {
        return engine::makeWith<RecordCellNode>(&RecordCellNode::initWithGame, game, row, callback,
                                                continueFaceForced);
    }
    bool initWithGame(MVGameData* shownGame, int rowIndex, const Callback& callback, bool continueFaceForced);

    /// Draws the game as it is now.
    void reloadData(const Callback& callback);

    MVGameData* getGame() const { return game; }
    // Null where the row does not show it.
    engine::Sprite* getCupSprite() const { return cupSprite; }
    morvek::MVLabelSpriteFrame* getCurRecordIDLabel() const { return curRecordIDLabel; }
    engine::Sprite* getLevelSprite() const { return levelSprite; }
    morvek::MVLabelSpriteFrame* getScorelLabel() const { return scorelLabel; }
    void setScorelLabel(morvek::MVLabelSpriteFrame* label) { scorelLabel = label; }
    engine::Menu* getMenu() const { return menu; }
    void setMenu(engine::Menu* newMenu) { menu = newMenu; }
    engine::MenuItem* getContinueItem() const { return continueItem; }

private:
    bool hasCup() const { return row < 3; }
    void addRank();
    void addLevelBadge();
    void addScore();
    void addButton(const Callback& callback);
    engine::Node* buttonNode(bool isContinueFace, bool isPressed) const;

    engine::RefPtr<MVGameData> game;
    int row = 0;
    bool isContinueFaceForced = false;
    engine::Sprite* cupSprite = nullptr;
    morvek::MVLabelSpriteFrame* curRecordIDLabel = nullptr;
    engine::Sprite* levelSprite = nullptr;
    engine::RefPtr<morvek::MVLabelSpriteFrame> scorelLabel;
    engine::RefPtr<engine::Menu> menu;
    engine::MenuItem* continueItem = nullptr;
};
