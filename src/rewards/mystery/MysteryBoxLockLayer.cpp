/*
 * Shows which stage earns the next mystery box and how far the player has come. init reads the
 * stage once from the profile and passes derived numbers to the add methods, which hang their
 * pieces on the base class's bgNode and menu; they run only after the base init has succeeded.
 * Nothing is recomputed while the panel is open. The sheet and armatures are loaded at the start
 * of init and released when the dismissal is done.
 */
#include "rewards/mystery/MysteryBoxLockLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/GameAnimationHelper.h"
#include "engine/scene/ProgressBar.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "foundation/util/Saturate.h"
#include "ui/kit/MVLabelSpriteFrame.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "MainMenu/MysteryBoxLockLayer";
// Loading and unloading both walk this list, so an armature added here is also released.
constexpr GameAnimationArmatureType kArmatures[] = {ArmatureMysteryBox, ArmatureRotateStar};
constexpr int kStagesPerBox = MVGameUser::kStagesPerMysteryBox;

enum ZOrder { kStarZ = 1, kBoxZ, kGoalZ };

/// Where the caption leaves a gap for the stage, in art pixels from the panel's top left.
Vec2 gapInCaption() {
    // Each pair belongs to the wording of one caption picture, so a redrawn caption needs its pair
    // measured again. A language without a case of its own uses the default.
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageChinese:
        case LanguageTraditionalChinese: return {293, 326};
        case LanguageRussian: return {440, 307};
        case LanguageVietnamese: return {258, 326};
        case LanguagePortuguese: return {335, 323};
        case LanguageThai: return {328, 332};
        case LanguageIndonesian: return {240, 326};
        default: return {360, 323};
    }
}

}  // namespace

bool MysteryBoxLockLayer::init(const std::string& opener) {
    loadResources();
    if (!LayerAlertBase::init()) return false;
    openerName = opener;

    const int stage = profile().getLevelForMysteryBox();
    addCloseButton();
    addBox();
    // Rounds the stage up to a multiple of kStagesPerBox. Dividing as double matters, since
    // integer division would round down before ceil. With 10 stages per box, stage 13 would give
    // ceil(1.3) * 10 = 20, and stage 20 stays 20.
    addGoal(saturate<int>(std::ceil(stage / double{kStagesPerBox}) * kStagesPerBox));
    // Counts the stages already behind the player in this stretch, hence the minus one. With 10
    // per box, stage 13 gives 12 % 10 = 2, or 20 percent, and stage 20 gives 90, so the bar is
    // never full. The max keeps stage 0 from producing a negative remainder.
    addProgress(100.f * static_cast<float>((std::max(stage, 1) - 1) % kStagesPerBox) / kStagesPerBox);
    return true;
}

void MysteryBoxLockLayer::loadResources() {
    loadSheet(kSheet);
    for (const auto type : kArmatures) GameAnimationHelper::sharedInstance()->loadArmatureFileInfo(type);
}

void MysteryBoxLockLayer::unloadResources() {
    unloadSheet(kSheet);
    for (const auto type : kArmatures) GameAnimationHelper::sharedInstance()->unloadArmatureFileInfo(type);
}

Sprite* MysteryBoxLockLayer::getBGSprite() { return sweptBackdrop("MainMenu/NewUserLayerBG.pvr.ccz"); }

void MysteryBoxLockLayer::addCloseButton() {
    menu->place(MVMenuItemSprite::createWithFace([] { return frameSprite("CommonResource/closeBtnSm.png"); },
                                                 [this] { closeItemAction(); }),
                {bgNode->width() - art(65), bgNode->height() - art(60)});
}

void MysteryBoxLockLayer::addBox() {
    const auto add = [this](GameAnimationArmatureType type, const char* clip, float scale, int z) {
        Skeleton* armature = GameAnimationHelper::sharedInstance()->createArmature(type);
        // When the armature cannot be placed, it is skipped and the rest of the panel is still
        // built.
        if (!bgNode->place(armature, belowTop(188), z)) return;
        armature->setScale(scale);
        armature->play(clip, true);
    };
    add(ArmatureRotateStar, "RotateStar", art(2), kStarZ);
    add(ArmatureMysteryBox, "Waiting", 0.65f, kBoxZ);
}

void MysteryBoxLockLayer::addGoal(int stage) {
    bgNode->place(captionSprite("MysteryBoxLockLayer/completeLevel"), belowTop(326), kGoalZ);

    auto* number =
        MVLabelSpriteFrame::create(std::to_string(stage), "MysteryBoxLockLayer/number/completeLevel",
                                   "MainMenu/MysteryBoxLockLayer.pvr.ccz");
    number->setCharacterOffset(artPoint(-2, 0));
    const Vec2 gap = gapInCaption();
    // The gap is measured down from the top, while node positions count up from the bottom, so y
    // is subtracted from the height.
    bgNode->place(number, {art(gap.x), bgNode->height() - art(gap.y)}, kGoalZ);
}

void MysteryBoxLockLayer::addProgress(float percentage) {
    bgNode->place(frameSprite("MysteryBoxLockLayer/progressBG.png"), belowTop(410), kGoalZ);
    bgNode->place(ProgressBar::create("MysteryBoxLockLayer/progress.png"), belowTop(409), kGoalZ)
        ->setPercentage(percentage);
}

void MysteryBoxLockLayer::closeItemAction() {
    playGameSoundEffect(EffectButton);
    dismiss();
}

void MysteryBoxLockLayer::dismissActionDone() {
    // The base finishes first, and the static unloadResources then needs nothing from this layer.
    LayerAlertBase::dismissActionDone();
    unloadResources();
}
