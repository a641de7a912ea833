/*
 * Holds two flags, false at first, that the coder methods write to a save and read back through
 * codeFields.
 */
#pragma once

#include "foundation/coding/MVCoding.h"

/// Two first-time flags as a saved record of their own.
class GuideData : public morvek::MVCoding {
public:
    static GuideData* create() { return engine::makePooled<GuideData>(); }

    bool getDidGuideHistoryRecord() const { return didGuideHistoryRecord; }
    void setDidGuideHistoryRecord(bool value) { didGuideHistoryRecord = value; }
    bool getDidPlayOnGame() const { return didPlayOnGame; }
    void setDidPlayOnGame(bool value) { didPlayOnGame = value; }

    void encodeWithCoder(morvek::MVCoder* coder) override;
    void initWithCoder(morvek::MVCoder* coder) override;

private:
    // A template, because of `auto`; its body is in the source file, so only code there can call
    // it.
    void codeFields(auto code);

    bool didGuideHistoryRecord = false;
    bool didPlayOnGame = false;
};
