/*
 * Builds the card in one go: a backdrop, a television with a hopping cat and a countdown, a close
 * button and a timer. The timer, the button and the back key all finish in `end`, which takes the
 * card away and reports whether the full time had passed. The timer and the countdown run side by
 * side from the same constant, so they must keep sharing it.
 */
#include "desktop/VideoCard.h"

#include "desktop/Notice.h"
#include "engine/actions/Actions.h"
#include "engine/input/Menu.h"
#include "engine/io/Files.h"
#include "engine/scene/ProgressBar.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace desktop {
namespace {

constexpr float kSeconds = 3;

}  // namespace

bool VideoCard::initWithCallback(Ended ended) {
    // Tested before `ended` is stored or anything is built, so a failed start never reaches the
    // callback.
    if (!Files::exists(std::string(kDesktopSheet) + ".plist")) return false;
    loadSheet(kDesktopSheet);
    ended_ = std::move(ended);

    place(backdrop("Game/GameBG.webp"), center());
    Sprite* television = place(frameSprite("Desktop/television.png"), center() + artPoint(0, 50));
    place(captionSprite("Desktop/title"), center() + artPoint(0, 420));
    place(captionSprite("Desktop/hint"), center() - artPoint(0, 330));
    addCat(television);
    addCountdown(television);

    Menu* menu = Menu::create();
    addChild(menu, 1);
    menu->place(MenuItemNormalSprite::create(frameSprite("Desktop/close.png"), [this] { end(false); }),
                {width() - art(70), height() - art(72)});

    setTouchEnabled(true);
    setBackKeyEnabled(true);
    after(kSeconds, [this] { end(true); });
    return true;
}

void VideoCard::addCat(Node* television) {
    Sprite* cat = television->place(frameSprite("Desktop/cat.png"), artPoint(320, 176), 1, anchors::kBottom);
    // The jump aims at the cat's own position, so it hops on the spot. A hop takes 0.38 seconds in
    // the air and 0.12 to squash on landing; the next hop's scaling to 1 undoes the squash.
    const auto hop = [&](float tilt) {
        return sequence(
            {together({jumpTo(0.38f, cat->position(), art(56), 1), rotateTo(0.38f, tilt), scaleTo(0.15f, 1)}),
             scaleTo(0.12f, 1.1f, 0.86f)});
    };
    cat->run(forever(sequence({hop(7), hop(-7)})));
}

void VideoCard::addCountdown(Node* television) {
    auto* bar = television->place(ProgressBar::create("Desktop/progress.png"), artPoint(276, 90), 1);
    auto* number = television->place(
        MVLabelSpriteFrame::create("", "Desktop/number", std::string(kDesktopSheet) + ".pvr.ccz"),
        artPoint(552, 92), 1);
    const auto showLeft = [bar, number](float seconds) {
        // The bar fills while the number falls: with 1.2 seconds left the bar stands at 60 and the
        // number at 2.
        bar->setPercentage(100 * (1 - seconds / kSeconds));
        // Rounding up would give 0 at the very last step; the lower limit keeps a 1 there.
        number->setString(std::to_string(std::max(1, static_cast<int>(std::ceil(seconds)))));
    };
    // The label is created empty, so it gets its first number here, before the tween takes its
    // first step.
    showLeft(kSeconds);
    run(tween(kSeconds, kSeconds, 0, showLeft));
}

bool VideoCard::onBackKey(KeyPhase phase) {
    // On the way up, so that the screen below hears neither half of the press.
    if (phase == KeyPhase::Up) end(false);
    return true;
}

void VideoCard::end(bool wasCompleted) {
    removeFromParent();
    ended_(wasCompleted);
}

}  // namespace desktop
