#pragma once

#include "data/props/PropData.h"

/// Hears from the dialog that sells a prop.
class BuyToolsLayerDelegate {
public:
    /// The player asks for the coin store, or is short of gold.
    virtual void buyToolsLayerShowShopLayer() = 0;
    /// A pack has been paid for and credited. Closing the dialog is up to the delegate.
    virtual void buyToolsLayerBuyAction(PropID id) = 0;

protected:
    ~BuyToolsLayerDelegate() = default;
};
