#pragma once

#include "engine/actions/Easing.h"
#include "ui/kit/extra/MVLabelBMFont.h"

namespace morvek {

/// Text in a bitmap font with a catalogue of effects. They move the label's glyph batches, one to each
/// page of the font, which the names below call chars or sprites. An effect that goes from one batch to
/// the next needs two pages at least, and does nothing with fewer.
class MVLabelBMFontAnimated : public WithBMFontFactory<MVLabelBMFontAnimated> {
public:
    using Callback = std::function<void()>;

    // An index without a batch is ignored.
    void setCharScale(int index, float scale);
    void setCharOpacity(int index, float opacity);
    void setCharRotation(int index, float degrees);
    void runActionOnSpriteAtIndex(int index, engine::Action* action);

    /// Has no effect: scale the label, or each batch with setCharScale.
    void setAllCharsScale(float /*scale*/) {}
    void setAllCharsOpacity(float opacity);
    void setAllCharsRotation(float degrees);
    void offsetAllCharsPositionBy(engine::Vec2 offset);
    void stopActionsOnAllSprites();

    // Each batch runs a copy of `action`; the starts are spread over `duration`. The batch that starts
    // last then calls `callback` and, with `removeOnCompletion`, leaves the label.
    void runActionOnAllSprites(engine::Action* action, bool removeOnCompletion = false,
                               Callback callback = {});
    void runActionOnAllSpritesSequentially(engine::Action* action, float duration,
                                           bool removeOnCompletion = false, Callback callback = {});
    void runActionOnAllSpritesSequentiallyReverse(engine::Action* action, float duration,
                                                  bool removeOnCompletion = false, Callback callback = {});

    /// Types `text` in, one character every `interval`, and returns how long that takes.
    float setAnimationString(const std::string& text, float interval);
    /// Shows `object` if it is a String.
    void setCurString(engine::Ref* object);

    // From batch to batch, the starts spread over `duration`

    /// Snaps each batch to its full size; shrink them beforehand.
    void animateInTypewriter(float duration, bool removeOnCompletion = false, Callback callback = {});
    void animateInFlyInFromLeft(float duration);
    void animateInFlyInFromRight(float duration);
    void animateInFlyInFromTop(float duration);
    void animateInFlyInFromBottom(float duration);
    void animateInDropFromTop(float duration);
    void animateInSwell(float duration) { animateSwell(duration); }
    void animateSwell(float duration);
    void animateRainbow(float duration);
    /// In from the left, slowly past the label's place and out to the right.
    void flyPastAndRemove();

    // With any number of batches

    void animateJump(float duration, float height);
    void animateInRevealFromLeft(float duration);
    void animateStretchElastic(float firstTime, float secondTime, float factor);
    void animateInSpin(float duration, int turns);
    /// The batches circle the label's centre while it fades in, trailed by three fainter copies.
    void animateInVortex(float duration, int turns) { animateInVortex(false, true, duration, turns); }
    void animateInVortex(bool removeAfter, bool withGhosts, float duration, int turns);

private:
    enum class Order { FirstToLast, LastToFirst };

    int batchCount() const { return static_cast<int>(batches().size()); }
    Node* batchAt(int index) const;
    bool canStagger() const { return batchCount() > 1; }
    /// The wait of the batch that starts in place `rank`.
    float stagger(float duration, int rank) const;
    /// The screen's size in the label's own units.
    engine::Size screenSize() const;

    void runStaggered(engine::Action* action, float duration, Order order, bool removeOnCompletion,
                      Callback callback);
    void flyInFrom(engine::Vec2 offset, engine::easing::Curve curve, float duration, Order order);
    void addGhosts(float duration, int turns);
};

}  // namespace morvek
