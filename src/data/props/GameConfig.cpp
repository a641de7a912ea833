/*
 * Builds the one table of prop rows that the game shares and works out a scale for effect
 * animations. The scale is fixed in the constructor, while the table waits for the first lookup.
 */
#include "data/props/GameConfig.h"

#include "data/props/PropData.h"
#include "engine/core/Text.h"
#include "engine/io/PropertyList.h"
#include "foundation/resolution/MVResValues.h"

using namespace engine;

GameConfig* GameConfig::sharedGameConfig() {
    static auto& config = immortal<GameConfig>();
    return &config;
}

GameConfig::GameConfig() {
    // One pixel of an effect is one pixel of the art of the screen family.
    morvek::MVResNumber scale;
    // Each family gets the same 1, so no listed screen is favoured before floatValue() turns it
    // into design units.
    for (const auto type : {morvek::Resolution1536x2048, morvek::Resolution768x1536,
                            morvek::Resolution768x1280, morvek::Resolution480x800Dense}) {
        scale.setNumber(1.f, type);
    }
    animationScale = scale.floatValue();
}

void GameConfig::initPropCfgData() {
    // Later lookups stop here, so the file is read once and the rows stay the same objects.
    if (propTable) return;
    propTable = Dictionary::create();
    const RefPtr<Dictionary> file = PropertyList::readDictionary("EncryptConfig/PropConfig.plist");
    for (const PropID id : kAllProps)
        propTable->set(id, PropConfig::create(file->get<Dictionary>(format("id_%d", id))));
}

PropConfig* GameConfig::getPropCfgWithID(int id) {
    initPropCfgData();
    return propTable->get<PropConfig>(id);
}
