/*
 * Hands out skeletons for effects and armatures and decides how long their files stay loaded. The
 * gold and the cup are read once and kept in `effects`; other effects are read again for each
 * skeleton and their texture is marked for release. Armatures are counted instead: each load adds
 * a hold, each unload drops one, and the last unload removes the file, the entry and the unused
 * textures.
 */
#include "effects/GameAnimationHelper.h"

#include "engine/animation/ArmatureLibrary.h"
#include "engine/render/TextureCache.h"
#include "foundation/textures/MVResourcesManager.h"

using namespace engine;
using namespace morvek;

namespace {

/// False when the texture is not loaded.
bool leaveToSweep(const std::string& file) {
    Texture* texture = TextureCache::find(file);
    if (texture) texture->setIsMVAutoRelease(true);
    return texture != nullptr;
}

}  // namespace

GameAnimationHelper* GameAnimationHelper::sharedInstance() {
    static auto& helper = immortal<GameAnimationHelper>();
    return &helper;
}

Skeleton* GameAnimationHelper::createSpinAnimation(GameAnimationType type) {
    if (checkAnimationIsAutoRel(type)) return createSpinAnimationAutoRel(type);
    loadSpineAnimationFileInfo(type);
    // Looked up again because a failed load leaves no entry. The next call then simply tries the
    // files once more.
    const auto found = effects.find(type);
    return found == effects.end() ? nullptr : Skeleton::create(found->second->getAnimationSkeletonData());
}

Skeleton* GameAnimationHelper::createSpinAnimationAutoRel(GameAnimationType type) {
    const GameAnimationData* data = GameAnimationData::create(type);
    if (!data) return nullptr;
    const std::string stem = GameAnimationData::getAnimationFileName(type);
    // The picture may be in either format, so the second name is tried only when no texture is
    // loaded under the first.
    if (!leaveToSweep(stem + ".png")) leaveToSweep(stem + ".webp");
    return Skeleton::create(data->getAnimationSkeletonData());
}

void GameAnimationHelper::loadSpineAnimationFileInfo(GameAnimationType type) {
    if (effects.contains(type)) return;
    if (GameAnimationData* data = GameAnimationData::create(type)) effects[type] = data;
}

void GameAnimationHelper::loadArmatureFileInfo(GameAnimationArmatureType type) {
    // The brackets add an empty entry for a new type, which the next line fills.
    // `GameArmatureData::init` accepts unknown types as well, so the empty path is what gives them
    // away.
    RefPtr<GameArmatureData>& data = armatures[type];
    if (!data) data = GameArmatureData::create(type);
    if (data->getFilePathStr().empty()) return;
    // Counts the hold whether or not the file can be read, so that the screen's later unload still
    // balances it.
    data->addReferenceNumber();
    ArmatureLibrary::addFile(data->getFilePathStr());
}

Skeleton* GameAnimationHelper::createArmature(GameAnimationArmatureType type) {
    // The library is searched by name, so the type's file has to be loaded beforehand.
    const std::string name = GameArmatureData::getArmatureName(type);
    return name.empty() ? nullptr : ArmatureLibrary::create(name);
}

void GameAnimationHelper::unloadArmatureFileInfo(GameAnimationArmatureType type) {
    GameArmatureData* data = getArmatureData(type);
    if (!data) return;
    data->decreaseReferenceNumber();
    // Other screens still need the file: after two loads, the first unload leaves 1 and stops
    // here, and the second goes on.
    if (data->getReferenceNumber() > 0) return;

    if (const SkeletonData* loaded = ArmatureLibrary::dataOfFile(data->getFilePathStr())) {
        // Read while the library still has the file, for the sheet's name lives in its data. A
        // sheet "Box0.plist" marks the texture "Box0.png".
        const std::string& sheet = loaded->sheetFile;
        leaveToSweep(sheet.substr(0, sheet.find(".plist")) + ".png");
    }
    ArmatureLibrary::removeFile(data->getFilePathStr());
    armatures.erase(type);
    // Comes last, when the texture is marked and the file and its entry are gone.
    MVResourcesManager::sharedDataSource()->removeUnUsedSpineTexture();
}

// Uses `find` rather than brackets, so that asking adds no entry.
GameArmatureData* GameAnimationHelper::getArmatureData(GameAnimationArmatureType type) const {
    const auto found = armatures.find(type);
    return found == armatures.end() ? nullptr : found->second.get();
}
