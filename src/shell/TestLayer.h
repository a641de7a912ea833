#pragma once

#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

/// The developer start screen, on which a tester picks a language and an art resolution before the
/// splash. With nothing to pick it passes straight on.
class TestLayer : public engine::Layer {
public:
    static engine::Scene* scene(bool language, bool resolution, bool levelEdit) {
        return engine::Scene::create(create(language, resolution, levelEdit));
    }
    static TestLayer* create(bool language, bool resolution, bool levelEdit) {
        return engine::make<TestLayer>(language, resolution, levelEdit);
    }

    using Layer::init;
    bool init(bool language, bool resolution, bool levelEdit);

protected:
    void onEnterFinished() override;

private:
    bool hasChoices() const;
    void createLayerForTest();
    engine::MenuItemToggle* createResolutionToggle();

    void switchLanguage();
    /// The choice takes effect on leaving, so a tap only shows the next one.
    static void switchResolution() {}
    void enterSplash();
    void levelEditAction();

    engine::MenuItemToggle* languageToggle = nullptr;
    engine::MenuItemToggle* resolutionToggle = nullptr;
    bool offersResolution = false;
    bool offersLanguage = false;
    bool offersLevelEdit = false;
};
