/*
 * Drives the message box through real taps and checks what its delegate hears. The timing matters:
 * taps count only once the entrance is over, and the box leaves the stage some time after it is
 * closed. The last test takes its picture in each look.
 */
#include "ui/kit/MVAlertLayer.h"

#include "engine/render/TextureCache.h"
#include "foundation/language/MVLocalizedString.h"
#include "support/Gallery.h"
#include "ui/kit/Pieces.h"

using namespace morvek;
using testing::ElementsAre;

namespace {

struct Asker : MVAlertLayerDelegate {
    explicit Asker(Stage& stage, const std::string& question = "Sure?")
        : box(MVAlertLayer::create(question)) {
        box->setDelegate(this);
        box->showInNode(stage.scene());
    }
    void alertLayerDidPressedButtonIndex(MVAlertLayer*, int index) override { answers.push_back(index); }

    // Does not keep the box alive, so once it has closed the tests search the stage instead.
    MVAlertLayer* box;
    std::vector<int> answers;
};

TEST(MessageBox, AnswersOnceAfterItsEntranceThenLeavesNothingLoaded) {
    Stage stage;
    Asker asker(stage);
    stage.wait(0.3f);
    stage.tap("MVAlertLayer/yes");
    // 18 frames in, the box is still entering and ignores the tap. That tap's own frame and six
    // more bring it past 0.4 seconds.
    EXPECT_THAT(asker.answers, ElementsAre());

    stage.wait(0.1f);
    stage.tap("MVAlertLayer/yes");
    stage.tap("MVAlertLayer/no");
    // The second tap falls during the exit and adds neither an answer nor a sound.
    EXPECT_THAT(asker.answers, ElementsAre(MVAlertLayer::kYes));
    EXPECT_THAT(stage.audio.effects, ElementsAre("EffectButton"));

    stage.wait(0.5f);
    EXPECT_FALSE(stage.find<MVAlertLayer>());
    EXPECT_TRUE(engine::TextureCache::all().empty());
}

TEST(MessageBox, TapOutsideClosesWithoutAnAnswerUnlessSwitchedOff) {
    Stage stage;
    Asker asker(stage);
    stage.wait(0.4f);
    // The middle lies on the box itself, so this tap must not close it even though closing by
    // touch is still on.
    stage.tapAt(engine::windowSize().center());
    asker.box->setCanTouchToDismiss(false);
    stage.tapAt({5, 5});
    EXPECT_FALSE(asker.box->getIsDismiss());

    asker.box->setCanTouchToDismiss(true);
    stage.tapAt({5, 5});
    stage.wait(0.5f);
    EXPECT_FALSE(stage.find<MVAlertLayer>());
    EXPECT_THAT(asker.answers, ElementsAre());
}

TEST(Gallery, MessageBox) {
    forEachLook([](const StageOptions& options) {
        Stage stage(options);
        stage.add(backdrop("Game/GameBG.webp"));
        // The text is looked up after the stage has set the language of this look.
        Asker asker(stage, gameText("StartNewGame"));
        stage.wait(0.4f);
        snapshot(stage, "message-box");
    });
}

}  // namespace
