#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The small things that every screen is drawn with. None of them returns null: a picture that the
// package lacks is reported and comes out empty. Opacity cascades through all of them.

/// A frame of a loaded sheet.
engine::Sprite* frameSprite(const std::string& name);

/// The current language's frame for a prefix such as "MVAlertLayer/yes".
std::string captionFrame(const std::string& prefix);
engine::Sprite* captionSprite(const std::string& prefix);
/// A caption that follows later changes of the language.
engine::Sprite* liveCaption(const std::string& prefix);

/// A picture file, scaled as backgrounds are and anchored at its bottom left.
engine::Sprite* backdrop(const std::string& file);
/// The same, with a texture that the sweep drops once it is unused.
engine::Sprite* sweptBackdrop(const std::string& file);

/// An empty node to put things in, anchored at its centre.
engine::Node* group(engine::Size size);
/// A group as large as `background`, which it holds at z 0.
engine::Node* panelOn(engine::Sprite* background);
/// `base` with `top` at its centre plus `offset`, at z 1.
engine::Sprite* stacked(engine::Sprite* base, engine::Node* top, engine::Vec2 offset = {});
/// A group `margin` wider and higher than `picture`, around it: a button face that is easier to hit.
engine::Node* padded(engine::Node* picture, float margin);
/// Darkens `face` and all that is on it by now, as a pressed button is.
engine::Node* dimmed(engine::Node* face);

/// Takes the nodes that these fields point to, if any, out of the tree, and clears the fields.
template <class... Fields>
void discard(Fields&... fields) {
    ((fields ? fields->removeFromParent() : void(), fields = nullptr), ...);
}

/// Hides a node that may not have been built yet.
inline void conceal(engine::Node* node) {
    if (node) node->setVisible(false);
}

/// A black, window-sized layer, clear until it is faded in.
engine::ColorLayer* clearShade();
engine::Label* systemLabel(const std::string& text, float fontSize, const engine::Label::Layout& layout = {});
/// White with a rim of ink, for text that stands on the sky or on the cats.
engine::Label* outlinedLabel(const std::string& text, float fontSize);

/// Sheets are named without their ending here: "Game/AlertLayer" stands for its ".plist" and its
/// ".pvr.ccz". Unloading drops both the frames and the texture.
void loadSheet(const std::string& stem);
void unloadSheet(const std::string& stem);
/// "Game/GameLayer/GameText" becomes "Game/GameLayer/GameText_Ru" in Russian.
std::string languageSheet(const std::string& stem);

/// The entrance that panels share: from nothing to a little too large and back, in 0.4 s.
void popIn(engine::Node* node, std::function<void()> done = {});
/// Their exit: a swell, then a fading shrink, in 0.3 s.
void popOut(engine::Node* node, std::function<void()> done = {});

/// The dialog that `owner` holds under `tag`; when there is none, `open` makes and shows one.
template <class Dialog, class Open>
Dialog* dialogByTag(engine::Node* owner, int tag, Open open) {
    if (auto* live = owner->childByTag<Dialog>(tag)) return live;
    Dialog* dialog = open();
    if (dialog) dialog->setTag(tag);
    return dialog;
}
