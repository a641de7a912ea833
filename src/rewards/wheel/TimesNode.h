#pragma once

#include "engine/scene/Sprite.h"
#include "ui/kit/MVLabelSpriteFrame.h"

enum TimeNodeTypes : int { TimeNodeHours = 1, TimeNodeMinutes, TimeNodeSeconds };

/// One two-digit field of a countdown.
class TimesNode : public engine::Node {
public:
    /// A new field shows zeros, whatever `times` is.
    static TimesNode* createWithTimes(int times, TimeNodeTypes type) {
        return engine::makeWith<TimesNode>(&TimesNode::initWithTimes, times, type);
    }
    bool initWithTimes(int times, TimeNodeTypes type);

    /// A value that two digits cannot hold shows as zeros.
    void updateTimes(int value);
    void showDisconnectState() { updateTimes(0); }

    TimeNodeTypes getTypes() const { return types; }
    void setTypes(TimeNodeTypes type) { types = type; }
    engine::Sprite* getBGSprite() const { return bgSprite; }
    void setBGSprite(engine::Sprite* sprite) { bgSprite = sprite; }
    /// The tens.
    morvek::MVLabelSpriteFrame* getTimesLabel() const { return timesLabel; }
    void setTimesLabel(morvek::MVLabelSpriteFrame* label) { timesLabel = label; }
    /// The units.
    morvek::MVLabelSpriteFrame* getTimesLabelTwo() const { return timesLabelTwo; }
    void setTimesLabelTwo(morvek::MVLabelSpriteFrame* label) { timesLabelTwo = label; }

private:
    TimeNodeTypes types = TimeNodeHours;
    engine::RefPtr<engine::Sprite> bgSprite;
    engine::RefPtr<morvek::MVLabelSpriteFrame> timesLabel;
    engine::RefPtr<morvek::MVLabelSpriteFrame> timesLabelTwo;
};
