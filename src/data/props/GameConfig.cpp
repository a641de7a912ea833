#include "data/props/GameConfig.h"

#include "data/props/PropData.h"
#include "engine/core/Text.h"
#include "engine/io/PropertyList.h"
#include "foundation/resolution/MVResolutionHelper.h"

using namespace engine;

GameConfig* GameConfig::sharedGameConfig() {
    static auto& config = immortal<GameConfig>();
    return &config;
}

GameConfig::GameConfig()
    : animationScale(1 / morvek::MVResolutionHelper::sharedResolutionHelper()->getFitContentScale()) {}

void GameConfig::initPropCfgData() {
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
