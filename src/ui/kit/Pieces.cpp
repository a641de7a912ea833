/*
 * Makes the common parts of a screen: sprites, panels, labels, sheets and the motions of a panel.
 * The makers of frame, caption and backdrop sprites pass their result through orEmpty, which turns
 * a null into an empty sprite, so callers can place and measure it without a check.
 */
#include "ui/kit/Pieces.h"

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "foundation/language/MVLanguageFitSprite.h"
#include "foundation/language/MVLanguageFitString.h"
#include "foundation/resolution/Art.h"
#include "foundation/textures/MVResourcesManager.h"

using namespace engine;
using namespace morvek;

namespace {

Sprite* orEmpty(Sprite* sprite) {
    if (!sprite) sprite = Sprite::create();
    sprite->setCascadeOpacity(true);
    return sprite;
}

Sprite* asBackdrop(Sprite* sprite) {
    sprite = orEmpty(sprite);
    sprite->setScale(backdropScale());
    sprite->setAnchor(anchors::kBottomLeft);
    return sprite;
}

// Colour passes down only through nodes that cascade it, so each one below has to be switched on,
// not just the top. Children added later are not.
void cascadeColorThrough(Node* node) {
    node->setCascadeColor(true);
    for (Node* child : node->children()) cascadeColorThrough(child);
}

}  // namespace

Sprite* frameSprite(const std::string& name) { return orEmpty(Sprite::createWithFrameName(name)); }

std::string captionFrame(const std::string& prefix) {
    return MVLanguageFitString::create(prefix.c_str())->getString();
}

Sprite* captionSprite(const std::string& prefix) { return frameSprite(captionFrame(prefix)); }

Sprite* liveCaption(const std::string& prefix) {
    return orEmpty(MVLanguageFitSprite::createWithPrefixFrameName(prefix));
}

Sprite* backdrop(const std::string& file) { return asBackdrop(Sprite::create(file)); }

Sprite* sweptBackdrop(const std::string& file) {
    return asBackdrop(MVResourcesManager::createAutoRelSp(file));
}

Node* group(Size size) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchor(anchors::kCenter);
    node->setCascadeOpacity(true);
    return node;
}

Node* panelOn(Sprite* background) {
    // Takes the scaled size, because a backdrop carries a scale of its own and its bare size would
    // not match what is seen.
    Node* panel = group(background->scaledSize());
    panel->place(background, {}, 0, anchors::kBottomLeft);
    return panel;
}

Sprite* stacked(Sprite* base, Node* top, Vec2 offset) {
    base->place(top, base->center() + offset, 1);
    return base;
}

Node* padded(Node* picture, float margin) {
    // Half the margin falls on each side: a picture of 100 by 40 with a margin of 20 gives a face
    // of 120 by 60.
    Node* face = group({picture->width() + margin, picture->height() + margin});
    face->place(picture, face->center(), 1);
    return face;
}

Node* dimmed(Node* face) {
    cascadeColorThrough(face);
    face->setColor({128, 128, 128});
    return face;
}

ColorLayer* clearShade() { return ColorLayer::create(kBlack, 0); }

Label* systemLabel(const std::string& text, float fontSize, const Label::Layout& layout) {
    return Label::create(text, "Arial", fontSize, layout);
}

Label* outlinedLabel(const std::string& text, float fontSize) {
    Label* label = systemLabel(text, fontSize);
    label->setOutline({0x2a, 0x16, 0x50}, fontSize * 0.09f);
    return label;
}

void loadSheet(const std::string& stem) { FrameCache::addSheet(stem + ".plist"); }

void unloadSheet(const std::string& stem) {
    FrameCache::removeSheet(stem + ".plist");
    TextureCache::remove(stem + ".pvr.ccz");
}

std::string languageSheet(const std::string& stem) { return stem + '_' + MVLanguageHelper::captionCode(); }

void popIn(Node* node, std::function<void()> done) {
    // The node ends at scale 1 whatever scale it had before, so this suits nodes that need no
    // scale of their own.
    node->setScale(0);
    node->run(sequence({ease(easing::sineOut, scaleTo(0.2f, 1.1f)), ease(easing::sineIn, scaleTo(0.2f, 1)),
                        call(std::move(done))}));
}

void popOut(Node* node, std::function<void()> done) {
    // The node is left in the tree, faded out and at scale 0.8; taking it out is up to `done`.
    node->run(sequence(
        {scaleTo(0.2f, 1.1f), together({fadeOut(0.1f), scaleTo(0.1f, 0.8f)}), call(std::move(done))}));
}
