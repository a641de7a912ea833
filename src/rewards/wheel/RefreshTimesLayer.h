#pragma once

#include "rewards/wheel/TimesNode.h"

/// A clock and a remaining time as hh:mm:ss, anchored at its centre. Its owner does the counting.
class RefreshTimesLayer : public engine::Node {
public:
    static RefreshTimesLayer* create() { return engine::make<RefreshTimesLayer>(); }
    bool init() override;

    /// Whole days are left out, and a time that has passed shows as zeros.
    void updateTimes(double seconds);
    void reloadViewData() { updateTimes(0); }

    TimesNode* getHoursNode() const { return hoursNode; }
    void setHoursNode(TimesNode* field) { hoursNode = field; }
    TimesNode* getMinutesNode() const { return minutesNode; }
    void setMinutesNode(TimesNode* field) { minutesNode = field; }
    TimesNode* getSecondsNode() const { return secondsNode; }
    void setSecondsNode(TimesNode* field) { secondsNode = field; }
    engine::Sprite* getClockSprite() const { return clockSprite; }
    void setClockSprite(engine::Sprite* sprite) { clockSprite = sprite; }

private:
    engine::RefPtr<TimesNode> hoursNode;
    engine::RefPtr<TimesNode> minutesNode;
    engine::RefPtr<TimesNode> secondsNode;
    engine::RefPtr<engine::Sprite> clockSprite;
};
