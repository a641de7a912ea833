/*
 * Writes the number reached at each step into a text node, bare or worded as a bonus, and drops
 * the fraction: halfway from 0 to 5 it reads 2.
 */
#include "play/hud/LabelAction.h"

#include "engine/scene/Node.h"
#include "engine/scene/TextHolder.h"
#include "foundation/language/MVLocalizedString.h"

using namespace engine;

void LabelAction::update(float progress) {
    auto* label = dynamic_cast<TextHolder*>(target());
    if (!label) return;
    const auto value = static_cast<int>(std::lerp(from, to, progress));
    label->setString(isBonusAction && !digitsOnly ? bonusText(value) : std::to_string(value));
}

std::string bonusText(int bonus) {
    return gameText("BonusScore1") + std::to_string(bonus) + gameText("BonusScore2");
}
