/*
 * Loads and drops the gift art, a sprite sheet and an armature, and builds the pieces made from
 * it. The builders ask for frames and the armature by name, so loadGiftArt has to run before them.
 */
#include "rewards/gift/GiftArt.h"

#include "engine/animation/ArmatureLibrary.h"
#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "Game/VideoGiftLayer";
constexpr const char* kArmatureFile = "Game/Particle/OpenGiftBox/OpenGiftBox.ExportJson";
constexpr const char* kArmatureTextures[] = {
    "Game/Particle/OpenGiftBox/OpenGiftBox0.png",
    "Game/Particle/OpenGiftBox/OpenGiftBox_Star.png",
    "Game/Particle/OpenGiftBox/OpenGiftBox_Star1.png",
};

}  // namespace

void loadGiftArt() {
    loadSheet(kSheet);
    ArmatureLibrary::addFile(kArmatureFile);
}

void unloadGiftArt() {
    unloadSheet(kSheet);
    ArmatureLibrary::removeFile(kArmatureFile);
    for (const char* texture : kArmatureTextures) TextureCache::remove(texture);
}

Skeleton* giftArmature() { return ArmatureLibrary::create("OpenGiftBox"); }

MVLabelSpriteFrame* giftNumber(const std::string& text, const std::string& digits, float spacing) {
    auto* label =
        MVLabelSpriteFrame::create(text, "VideoGiftLayer/number/" + digits, "Game/VideoGiftLayer.pvr.ccz");
    label->setCharacterOffset(artPoint(spacing, 0));
    return label;
}

Node* coinAmountNode(const std::string& text) {
    Sprite* coin = frameSprite("VideoGiftLayer/gold_sm.png");
    MVLabelSpriteFrame* label = giftNumber(text, "gold", -5);
    // As wide as both pieces and as tall as the taller: a 40 by 40 coin and a 60 by 30 label give
    // 100 by 40, with the label starting at x = 40.
    Node* node = group({coin->width() + label->width(), std::max(coin->height(), label->height())});
    node->place(coin, {0, node->height() / 2}, 0, anchors::kLeft);
    // The anchor at 0.6 sets the label a tenth of its height lower than the coin's middle.
    node->place(label, {coin->width(), node->height() / 2}, 0, {0, 0.6f});
    return node;
}
