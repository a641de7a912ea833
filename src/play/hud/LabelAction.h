#pragma once

#include <string>

#include "engine/actions/Action.h"

/// Counts a label from one number to another at an even pace. It does nothing to any other node.
class LabelAction : public engine::ActionOf<LabelAction> {
public:
    static LabelAction* create(float duration, int from, int to, bool digitsOnly) {
        return engine::makePooled<LabelAction>(duration, from, to, digitsOnly);
    }
    LabelAction(float duration, int first, int last, bool onlyDigits)
        : ActionOf(duration), from(first), to(last), digitsOnly(onlyDigits) {}

    /// Words the number as a bonus, unless the label can show digits only.
    void setIsBonusAction(bool isBonus) { isBonusAction = isBonus; }
    void update(float progress) override;

private:
    int from;
    int to;
    bool digitsOnly;
    bool isBonusAction = false;
};

/// "Bonus 2000", in the current language.
std::string bonusText(int bonus);
