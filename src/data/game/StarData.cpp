/*
 * Converts a cat to and from its board key and save fields, names its pictures, and tests whether
 * it lies on the board or beside another.
 */
#include "data/game/StarData.h"

#include "data/SavedFields.h"
#include "engine/core/Text.h"

using namespace engine;

std::string StarData::keyFromPos(int column, int row) {
    return std::to_string(column) + '_' + std::to_string(row);
}

// "3_7" gives column 3 and row 7; the first parse relies on parseInt stopping at the underscore.
Vec2 StarData::posFromKey(const std::string& key) {
    const std::size_t separator = key.find('_');
    if (separator == std::string::npos) return {};
    return {static_cast<float>(parseInt(key)), static_cast<float>(parseInt(key.substr(separator + 1)))};
}

bool StarData::isPlayable() const {
    const auto isOnBoard = [](int index) { return index >= 0 && index < kBoardSide; };
    return isOnBoard(posX) && isOnBoard(posY) && starValue >= StarRed && starValue <= StarPurple;
}

std::string StarData::getStarFileName() const { return format("Game/Cat%d.png", starValue); }

std::string StarData::getStarOnFileName() const { return format("Game/CatOn%d.png", starValue); }

std::string StarData::getStarExplodeFileName() const { return format("Game/Explode%d.pvr.ccz", starValue); }

// The steps across and up must sum to 1, so a diagonal neighbour (1 + 1) and a cat on the same
// cell (0) do not count.
bool StarData::checkNear(const StarData* other) const {
    return other && std::abs(other->posX - posX) + std::abs(other->posY - posY) == 1;
}

// One list serves both writing and reading, so the keys cannot drift apart.
void StarData::codeFields(auto code) {
    code("starValue", starValue);
    code("posX", posX);
    code("posY", posY);
}

void StarData::encodeWithCoder(morvek::MVCoder* coder) {
    if (coder) codeFields(FieldWriter{*coder});
}

void StarData::initWithCoder(morvek::MVCoder* coder) {
    if (coder) codeFields(FieldReader{*coder});
}
