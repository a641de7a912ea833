/*
 * Changes, saves and restores the player's stock of one prop, and fetches its prices from the
 * shared table through the prop's ID.
 */
#include "data/props/PropData.h"

#include "data/SavedFields.h"
#include "data/props/GameConfig.h"
#include "foundation/util/Saturate.h"

const PropConfig* PropData::getPropConfig() const {
    return GameConfig::sharedGameConfig()->getPropCfgWithID(propID);
}

// The member pointer picks the getter, so a missing row is handled in one place.
int PropData::configured(int (PropConfig::*value)() const) const {
    const PropConfig* row = getPropConfig();
    return row ? (row->*value)() : 0;
}

// With 3 in stock, adding -5 gives -2, which the setter raises to 0.
void PropData::addPropCount(int count) { setPropCount(morvek::saturatingAdd(propCount, count)); }

void PropData::unlockAsKnown() {
    propState = PropUnlocked;
    didShowUnlock = didGuide = true;
}

// Saving and loading share this list, so their keys cannot drift apart.
void PropData::codeFields(auto code) {
    code("PropID", propID);
    code("PropCount", propCount);
    code("PropState", propState);
    code("DidShowUnlock", didShowUnlock);
    code("PropDidGuide", didGuide);
}

void PropData::encodeWithCoder(morvek::MVCoder* coder) {
    if (coder) codeFields(FieldWriter{*coder});
}

void PropData::initWithCoder(morvek::MVCoder* coder) {
    if (!coder) return;
    codeFields(FieldReader{*coder});
    // A loaded count passes through the setter too, so a stored -2 becomes 0.
    setPropCount(propCount);
}
