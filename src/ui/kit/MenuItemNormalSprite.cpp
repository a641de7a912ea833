/*
 * Wobbles a button until it is pressed or used, and shrinks it while it is held; letting go brings
 * back targetScale and the wobble.
 */
#include "ui/kit/MenuItemNormalSprite.h"

using namespace engine;

bool MenuItemNormalSprite::init(Node* normal, Node* disabled, Callback callback, float stagger) {
    if (!initWithImages(normal, nullptr, disabled, std::move(callback))) return false;
    startRepeatForeverAction(stagger);
    return true;
}

void MenuItemNormalSprite::startRepeatForeverAction(float stagger) {
    if (stagger <= 0) return;
    // Only a stagger above 0 is kept, so a call with 0 leaves the old one for the next unselect.
    idleStagger = stagger;
    stopRepeatForeverAction();
    run(idleWobble(stagger), kIdleActionTag);
}

void MenuItemNormalSprite::select() {
    MenuItemSprite::select();
    stopRepeatForeverAction();
    setScale(kPressedScale);
}

void MenuItemNormalSprite::unselect() {
    MenuItemSprite::unselect();
    setScale(targetScale);
    startRepeatForeverAction(idleStagger);
}

void MenuItemNormalSprite::activate() {
    MenuItemSprite::activate();
    stopRepeatForeverAction();
}
