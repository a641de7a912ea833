#pragma once

/// Hears which of the three gift boxes the player picked.
class PickGiftBoxLayerDelegate {
public:
    /// `bonus` is the number of coins drawn; paying them is up to the delegate.
    virtual void pickGiftBoxLayerSelectedItemAction(int touchedIndex, int bonus) = 0;

protected:
    ~PickGiftBoxLayerDelegate() = default;
};
