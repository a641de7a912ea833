#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "foundation/coding/MVCoding.h"

enum StarValue : int { StarNone, StarRed, StarBlue, StarGreen, StarYellow, StarPurple };

/// Columns, and rows, of the board.
inline constexpr int kBoardSide = 10;
inline constexpr int kStarColorCount = 5;

/// One cat of the board: its colour, its column from the left and its row from the bottom.
class StarData : public morvek::MVCoding {
public:
    static StarData* create(StarValue color = StarRed, int column = 0, int row = 0) {
        return engine::makePooled<StarData>(color, column, row);
    }
    explicit StarData(StarValue color = StarRed, int column = 0, int row = 0)
        : starValue(color), posX(column), posY(row) {}

    /// Board keys read "column_row".
    static std::string keyFromPos(int column, int row);
    static engine::Vec2 posFromKey(const std::string& key);
    std::string getKey() const { return keyFromPos(posX, posY); }

    StarValue getStarValue() const { return starValue; }
    void setStarValue(StarValue color) { starValue = color; }
    int getPosX() const { return posX; }
    void setPosX(int column) { posX = column; }
    int getPosY() const { return posY; }
    void setPosY(int row) { posY = row; }
    /// On the board, and of a colour that has a picture.
    bool isPlayable() const;

    std::string getStarFileName() const;
    std::string getStarOnFileName() const;
    std::string getStarExplodeFileName() const;

    /// All three are false for a null cat.
    bool checkSame(const StarData* other) const {
        return other && other->starValue != StarNone && other->starValue == starValue;
    }
    bool checkNear(const StarData* other) const;
    bool checkNearSame(const StarData* other) const { return checkSame(other) && checkNear(other); }

    void encodeWithCoder(morvek::MVCoder* coder) override;
    void initWithCoder(morvek::MVCoder* coder) override;

private:
    void codeFields(auto code);

    StarValue starValue;
    int posX;
    int posY;
};
