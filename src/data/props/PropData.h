/*
 * Ties what the player holds of a prop to that prop's row in the shared table. The ID is the link:
 * it selects the row for prices and unlock level, and it forms the key string. Count, lock state
 * and the two flags belong to the player, and they are saved together with the ID.
 */
#pragma once

#include "data/EncryptValue.h"
#include "data/props/PropConfig.h"
#include "foundation/coding/MVCoding.h"

// These numbers are data: they form the table keys id_1 to id_4 and are saved under PropID, so
// reordering them would turn a saved prop into another.
enum PropID : int { PropNone, PropMagicFish, PropShuffle, PropRockets, PropBombs };
enum PropState : int { PropLocked = 1, PropUnlocked };

// A new prop must be listed here as well, or GameConfig does not load its row and its prices read
// as 0.
inline constexpr PropID kAllProps[] = {PropMagicFish, PropShuffle, PropRockets, PropBombs};

/// What the player has of one prop.
class PropData : public morvek::MVCoding {
public:
    static PropData* create(int id = PropNone) { return engine::makePooled<PropData>(id); }
    explicit PropData(int id = PropNone) : propID(static_cast<PropID>(id)) {}

    // PropShuffle, for example, gives "Prop2".
    static std::string getKeyWithID(int id) { return "Prop" + std::to_string(id); }
    std::string getPropKey() const { return getKeyWithID(propID); }
    PropID getPropID() const { return propID; }

    /// The prop's row of the table; without one, the four numbers below are 0.
    const PropConfig* getPropConfig() const;
    int getPrice() const { return configured(&PropConfig::getPrice); }
    int getPriceThree() const { return configured(&PropConfig::getPriceThree); }
    int getPriceNine() const { return configured(&PropConfig::getPriceNine); }
    int getUnlockLevel() const { return configured(&PropConfig::getUnlockLevel); }

    /// Never below 0.
    int getPropCount() const { return propCount; }
    void setPropCount(int count) { propCount = count > 0 ? count : 0; }
    void addPropCount(int count);

    PropState getPropState() const { return propState; }
    void setPropState(PropState value) { propState = value; }
    bool getDidShowUnlock() const { return didShowUnlock; }
    void setDidShowUnlock(bool value) { didShowUnlock = value; }
    bool getDidGuide() const { return didGuide; }
    void setDidGuide(bool value) { didGuide = value; }
    /// Unlocks the prop as one that the player knows already: no dialog, no tutorial.
    void unlockAsKnown();

    void encodeWithCoder(morvek::MVCoder* coder) override;
    void initWithCoder(morvek::MVCoder* coder) override;

private:
    // The auto parameter makes this a template, and its body is in PropData.cpp, so it can be
    // called only from there.
    void codeFields(auto code);
    int configured(int (PropConfig::*value)() const) const;

    PropID propID;
    EncryptValue<int> propCount = 3;
    PropState propState = PropLocked;
    bool didShowUnlock = false;
    bool didGuide = false;
};
