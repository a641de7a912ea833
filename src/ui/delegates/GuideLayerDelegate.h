#pragma once

/// Hears that the guide's copy was tapped. Closing the guide is up to the delegate.
class GuideLayerDelegate {
public:
    /// For both the records button and the first record.
    virtual void guideLayer_HistoryRecordItemAction() {}
    virtual void guideLayer_LuckySpinItemAction() {}
    virtual void guideLayer_GiftBoxItemAction() {}
    virtual void guideLayer_MysteryBoxItemAction() {}

protected:
    ~GuideLayerDelegate() = default;
};
