/*
 * Puts a captioned picture on the director's overlay, above the running scene, and lets it remove
 * itself. A fixed tag is how the next call finds a notice that is still showing and takes it away
 * first.
 */
#include "desktop/Notice.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"

using namespace engine;

namespace desktop {

void showNotice(const std::string& caption) {
    constexpr int kTag = 1;
    Node& overlay = Director::shared().overlay();
    if (Node* earlier = overlay.childByTag(kTag)) earlier->removeFromParent();

    loadSheet(kDesktopSheet);
    Sprite* notice = stacked(frameSprite("Desktop/notice.png"), captionSprite(caption), artPoint(36, 0));
    overlay.place(notice, {windowSize().width / 2, art(130)}, 1);
    notice->setTag(kTag);
    notice->setOpacity(0);
    // Rises by 30 art units while it fades in, stays, then fades out: about 2.7 seconds in all.
    notice->run(sequence({together({fadeIn(0.2f), ease(easing::sineOut, moveBy(0.2f, artPoint(0, 30)))}),
                          delay(2.2f), fadeOut(0.3f), removeSelf()}));
}

}  // namespace desktop
