/*
 * Saves and restores the two flags through one shared field list, so both directions use the same
 * keys; a null coder is ignored.
 */
#include "data/profile/GuideData.h"

#include "data/SavedFields.h"

void GuideData::codeFields(auto code) {
    code("DidGuideHistoryRecord", didGuideHistoryRecord);
    code("DidPlayOnGame", didPlayOnGame);
}

void GuideData::encodeWithCoder(morvek::MVCoder* coder) {
    if (coder) codeFields(FieldWriter{*coder});
}

void GuideData::initWithCoder(morvek::MVCoder* coder) {
    if (coder) codeFields(FieldReader{*coder});
}
