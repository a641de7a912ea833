/*
 * Fills an alert panel with the consent texts, two links and an accept button. Accepting stores
 * the consent, sends the result and starts the exit, and the pictures are released when that exit
 * is done.
 */
#include "menus/main/GDPRLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/render/TextureCache.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "platform/MVGameCommon.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "MainMenu/GDPRLayer";
constexpr const char* kPanelPicture = "MainMenu/GDPRLayerBG.pvr.ccz";

bool isPortuguese() { return MVLanguageHelper::getCurrentLanguage() == LanguagePortuguese; }

// The suffix picks the language: "note" becomes GDPRLayer/note_Pt.png in Portuguese and
// GDPRLayer/note_En.png in any other.
Sprite* text(const std::string& name) {
    return frameSprite("GDPRLayer/" + name + (isPortuguese() ? "_Pt.png" : "_En.png"));
}

MenuItem* link(const std::string& name, MenuItem::Callback open) {
    Sprite* words = text(name);
    // The words sit in a box of fixed height, so both links have the same height to tap whatever
    // their pictures measure.
    Node* face = group({words->width(), art(50)});
    face->place(words, face->center());
    return MenuItemNormalSprite::create(face, std::move(open));
}

}  // namespace

bool GDPRLayer::init() {
    loadSheet(kSheet);
    // The panel and the menu used below belong to the base class, so nothing can be added before
    // its init() has succeeded.
    if (!LayerAlertBase::init()) return false;

    bgNode->place(text("note"), belowTop(69), 1);
    bgNode->place(text("toContinue"), belowTop(156), 1, anchors::kTop);
    menu->place(link("termsServices", MVGameCommon::openGDPRTermsOfServicesURL), belowTop(335));
    menu->place(link("privacy", MVGameCommon::openGDPRPrivacyPolicyURL), belowTop(400));

    Node* accept =
        stacked(frameSprite("GDPRLayer/acceptBtn.png"), text("accept"), {0, art(isPortuguese() ? 8 : 4)});
    menu->place(MenuItemNormalSprite::create(accept, [this] { acceptButtonAction(); }), belowTop(512));
    return true;
}

Sprite* GDPRLayer::getBGSprite() { return backdrop(kPanelPicture); }

void GDPRLayer::acceptButtonAction() {
    playSound(EffectButton);
    profile().setDidPrivacyPolicyAccept(true);
    MVGameCommon::sendGDPRResult();
    dismiss();
}

void GDPRLayer::dismissActionDone() {
    // The panel stays visible during the exit, so its pictures are given up only here.
    LayerAlertBase::dismissActionDone();
    unloadSheet(kSheet);
    TextureCache::remove(kPanelPicture);
}
