/*
 * Builds a menu of developer choices and leads on to the splash. init notes what is offered and
 * builds the menu only if there is something to choose; otherwise onEnterFinished moves on at
 * once. A language is applied at each tap, whereas the resolution toggle is read only in
 * enterSplash, which narrows the helper's list and refits the application before the splash is
 * made.
 */
#include "shell/TestLayer.h"

#include "engine/core/Text.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/language/MVLocalizedString.h"
#include "foundation/resolution/MVResValues.h"
#include "platform/MVGameCommon.h"
#include "shell/GameApplication.h"
#include "shell/SplashLayer.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr int kLevelEditChannel = 0;

std::string testText(const char* key) {
    return MVLocalizedString::sharedInstance()->getLocalizedString(key, "Text/TestText.plist");
}

Label* testLabel(const std::string& text) {
    MVResNumber size;
    size.setNumber(62, Resolution480x800Dense);
    size.setNumber(62, Resolution768x1536);
    size.setNumber(120, Resolution1536x2048);
    size.setNumber(68, Resolution768x1280);
    return systemLabel(text, size.floatValue());
}

// Without a callback the item serves as a face of a toggle, which has a callback of its own.
MenuItem* entry(const char* key, MenuItem::Callback callback = {}) {
    return MenuItemLabel::create(testLabel(testText(key)), std::move(callback));
}

const Array& supportedResolutions() {
    return *MVResolutionHelper::sharedResolutionHelper()->getSupportResolutions();
}

void goToSplash() { Director::shared().replaceScene(SplashLayer::scene(), 0.5f); }

}  // namespace

bool TestLayer::init(bool language, bool resolution, bool levelEdit) {
    // The flags are stored first because hasChoices and createLayerForTest read them.
    offersLanguage = language;
    offersResolution = resolution;
    offersLevelEdit = levelEdit;
    if (hasChoices()) createLayerForTest();
    return true;
}

// Passing on has to wait until now: any sooner, and this scene would replace the splash in its turn.
void TestLayer::onEnterFinished() {
    Layer::onEnterFinished();
    if (!hasChoices()) enterSplash();
}

// A single resolution is no choice, so it takes at least two, and level editing does not count.
// init and onEnterFinished both ask this, and the answers must agree, or the screen would stay up
// without a menu.
bool TestLayer::hasChoices() const {
    return offersLanguage || (offersResolution && supportedResolutions().size() > 1);
}

void TestLayer::createLayerForTest() {
    place(testLabel(testText("ChooseTestLanguageAndResolution")), {width() / 2, height() - 50});
    Menu* menu = place(Menu::create(), center());

    if (offersLanguage) {
        // The order of the faces matters: switchLanguage takes index 1 for Chinese and any other
        // for English.
        languageToggle = MenuItemToggle::create({entry("ChooseEnglish"), entry("ChooseChinese")},
                                                [this] { switchLanguage(); });
        menu->addChild(languageToggle);
    }
    if (offersResolution) {
        resolutionToggle = createResolutionToggle();
        menu->addChild(resolutionToggle);
    }
    menu->addChild(entry("EnterGame", [this] { enterSplash(); }));
    if (offersLevelEdit) menu->addChild(entry("EditLevel", [this] { levelEditAction(); }));
    menu->alignItemsVertically();
}

// Makes one face per supported resolution, in list order, so that a face's index is also its index
// in the list. The automatic face comes last and is selected at first: with three resolutions the
// faces are 0 to 3, and 3 matches no entry.
MenuItemToggle* TestLayer::createResolutionToggle() {
    std::vector<MenuItem*> faces;
    // The loop has no other bound than the null it expects from `at` past the end.
    for (std::size_t i = 0; const auto* resolution = supportedResolutions().at<MVResolution>(i); ++i) {
        const std::string folder = MVResolution::getDefaultSearchPath(resolution->getResolutionType());
        const std::string text = format("%s:%s", testText("Resolution").c_str(), folder.c_str());
        faces.push_back(MenuItemLabel::create(testLabel(text)));
    }
    faces.push_back(entry("ResolutionAuto"));

    MenuItemToggle* toggle = MenuItemToggle::create(faces, switchResolution);
    toggle->setSelectedIndex(static_cast<int>(faces.size()) - 1);
    return toggle;
}

void TestLayer::switchLanguage() {
    MVLanguageHelper::setCurrentLanguage(languageToggle->selectedIndex() == 1 ? LanguageChinese
                                                                              : LanguageEnglish);
}

void TestLayer::enterSplash() {
    const auto* toggle = resolutionToggle;
    // No toggle, or the automatic face, gives null and leaves the helper as it is. Otherwise the
    // list must be cut to the chosen entry before fitResolution, which reads its sizes and folders
    // from the helper.
    if (auto* chosen = toggle ? supportedResolutions().at<MVResolution>(toggle->selectedIndex()) : nullptr) {
        Array* alone = Array::create();
        alone->add(chosen);
        MVResolutionHelper::sharedResolutionHelper()->setSupportResolutions(alone);
        GameApplication::shared().fitResolution();
    }
    goToSplash();
}

void TestLayer::levelEditAction() {
    if (MVGameCommon::getChannel() == kLevelEditChannel) {
        goToSplash();
    } else {
        MVGameCommon::showAlert("Warning!", "Level edit is only support iPad now!", "Ok");
    }
}
