#pragma once

#include "ui/kit/MVLabelSpriteFrame.h"

// The two forms in which a screen shows the player's gold: a plain counter, and the face of a button
// that leads to the store. Both need the common sheet.

inline constexpr const char* kCommonSheet = "MainMenu/CommonResource";

/// How a counter is drawn, in art pixels. Props are counted with an icon of their own.
struct CounterLook {
    std::string icon = "CommonResource/gold.png";
    float iconScale = 1;
    std::string background = "CommonResource/goldBG.png";
    /// The number stands this far right of the middle; it and the icon stand `lift` above.
    float shift = 5;
    float lift = 4;
    /// Left empty, it is the background's.
    engine::Size size{};
};

/// A number on a capsule with a coin over its left end, anchored at its centre.
class GoldCounter : public engine::Node {
public:
    static GoldCounter* create(int amount, const CounterLook& look = {}) {
        return engine::makeWith<GoldCounter>(&GoldCounter::initWithAmount, amount, look);
    }
    bool initWithAmount(int amount, const CounterLook& look);

    void setAmount(int amount) { label->setString(std::to_string(amount)); }
    morvek::MVLabelSpriteFrame* getLabel() const { return label; }
    engine::Node* getIcon() const { return icon; }
    /// Where flying coins land, in the parent's space.
    engine::Vec2 iconPosition() const { return toParentTransform().apply(icon->position()); }

private:
    engine::Node* icon = nullptr;
    morvek::MVLabelSpriteFrame* label = nullptr;
};

/// An amount in the counters' digits.
morvek::MVLabelSpriteFrame* goldNumber(int amount);

/// Capsule and coin with a plus sign, `plusInset` art pixels in from the coin's right edge.
engine::Node* storeNode(float plusInset = 7);
/// Puts the amount on a button that has such a face.
morvek::MVLabelSpriteFrame* addStoreNumber(engine::Node* button, int amount);
