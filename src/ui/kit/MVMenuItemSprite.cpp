/*
 * Runs the motions of a menu button: an idle pulse or wobble while it waits, and a short bounce
 * when it is pressed. select stops the idle motion, starts the bounce and tells the delegate;
 * unselect starts the idle motion again. Each motion runs under its own tag, by which it is found
 * and stopped. Both are off by default: the idle one needs a stagger above 0, the bounce needs
 * selectedActionOn.
 */
#include "ui/kit/MVMenuItemSprite.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace morvek {

MVMenuItemSprite* MVMenuItemSprite::createWithData(Node* normal, Node* selected, Callback callback,
                                                   float idleStagger, bool pressBounce, ItemsAction kind) {
    return makeWith<MVMenuItemSprite>(&MVMenuItemSprite::initWithData, normal, selected, std::move(callback),
                                      idleStagger, pressBounce, kind);
}

MVMenuItemSprite* MVMenuItemSprite::createWithNormal(Node* normal, Node* selected, Callback callback,
                                                     bool pressBounce) {
    return createWithNormal(normal, selected, nullptr, std::move(callback), pressBounce);
}

MVMenuItemSprite* MVMenuItemSprite::createWithNormal(Node* normal, Node* selected, Node* disabled,
                                                     Callback callback, bool pressBounce) {
    return makeWith<MVMenuItemSprite>(&MVMenuItemSprite::initWithNormal, normal, selected, disabled,
                                      std::move(callback), pressBounce);
}

MVMenuItemSprite* MVMenuItemSprite::createWithFace(const std::function<Node*()>& face, Callback callback) {
    Node* pressed = face();
    // Two calls give two nodes, so shrinking this one leaves the normal image at its own scale.
    pressed->setScale(kPressedScale);
    return createWithNormal(face(), pressed, std::move(callback));
}

bool MVMenuItemSprite::initWithData(Node* normal, Node* selected, Callback callback, float stagger,
                                    bool pressBounce, ItemsAction kind) {
    idleStagger = stagger;
    itemsAction = kind;
    repeatForeverAction();
    return initWithNormal(normal, selected, nullptr, std::move(callback), pressBounce);
}

bool MVMenuItemSprite::initWithNormal(Node* normal, Node* selected, Node* disabled, Callback callback,
                                      bool pressBounce) {
    selectedActionOn = pressBounce;
    return initWithImages(normal, selected, disabled, std::move(callback));
}

Vec2 MVMenuItemSprite::anchorFor(const Node& image, ImageTag tag) const {
    // An image 100 wide at scale 0.9 gets an anchor of -0.05; placed at 0, it then spans 4.5 to
    // 94.5 and looks centred. At scale 1 the anchor is the bottom left corner.
    return tag == kDisabledTag ? anchors::kBottomLeft : Vec2{image.scaleX() - 1, image.scaleY() - 1} / 2;
}

void MVMenuItemSprite::select() {
    MenuItemSprite::select();
    if (!getNormalImage()) return;
    // The idle pulse and the bounce both scale this item, so the first has to stop before the
    // second starts.
    stopAction(kIdleActionTag);
    selectedAction();
    if (delegate) delegate->MenuItemSpriteDelegte_Selected();
}

void MVMenuItemSprite::unselect() {
    MenuItemSprite::unselect();
    if (!getNormalImage()) return;
    repeatForeverAction();
    if (delegate) delegate->MenuItemSpriteDelegte_Unselected();
}

void MVMenuItemSprite::repeatForeverAction() {
    if (idleStagger <= 0) return;
    stopAction(kIdleActionTag);
    // The pulse uses the stagger only as a switch; its value matters to the wobble alone.
    run(itemsAction == ItemsActionWobble ? idleWobble(idleStagger)
                                         : forever(sequence({scaleTo(0.4f, 0.9f), scaleTo(0.4f, 1)})),
        kIdleActionTag);
}

void MVMenuItemSprite::selectedAction() {
    const Node* image = getSelectedImage();
    if (!selectedActionOn || !image || !image->isVisible() || actionByTag(kBounceTag)) return;

    std::vector<Action*> steps;
    // The swings around the pressed image's scale die down within 0.66 s: two steps of 0.05 s and
    // seven of 0.08 s. With that image at 0.9, the first step goes to 0.828.
    for (const float factor : {0.92f, 1.04f, 0.93f, 1.02f, 0.95f, 1.02f, 0.97f, 1.f, 1.f}) {
        steps.push_back(scaleTo(steps.size() < 2 ? 0.05f : 0.08f, factor * image->scale()));
    }
    steps.push_back(call([this] { stopSelectedAction(); }));
    run(sequence(steps), kBounceTag);
}

void MVMenuItemSprite::stopSelectedAction() {
    if (!selectedActionOn) return;
    stopAction(kBounceTag);
    if (getNormalImage()) setScale(getNormalImage()->scale());
}

Action* MVMenuItemSprite::slowlyScaleAction() {
    return forever(sequence({delay(0.2f), scaleTo(0.3f, 1.02f, 1.03f), scaleTo(0.3f, 1.04f, 1.02f),
                             scaleTo(0.3f, 1.06f, 1.01f), scaleTo(0.3f, 1.04f, 1.02f),
                             scaleTo(0.3f, 1.02f, 0.98f), scaleTo(0.3f, 1)}));
}

}  // namespace morvek
