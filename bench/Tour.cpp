/*
 * Drives one game through its menus, rewards, play scene and records, and prints the longest frame
 * of each visit. The constructor of Tour replaces the afterFrame hook with one that draws the
 * frame and times it; `visit` resets those times, runs its steps and prints the result. Many
 * visits leave a screen open for the next one, and the four parts share one game and its saved
 * state, so their order matters. A step that cannot go on throws, which ends the tour.
 */
#include "Tour.h"

#include <cstdio>

#include "Measure.h"
#include "WindowedGame.h"
#include "desktop/VideoCard.h"
#include "menus/main/GDPRLayer.h"
#include "menus/promo/GameAdsLayer.h"
#include "menus/rate/RateUsLayer.h"
#include "menus/records/RecordCellNode.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/gift/PickGiftBoxLayer.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "rewards/mystery/MysteryBoxLockLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "rewards/wheel/LuckySpinLayer.h"
#include "support/Props.h"
#include "ui/kit/MVAlertLayer.h"

using namespace engine;

namespace {

class Tour : public WindowedGame {
public:
    Tour() : WindowedGame({.gold = 500, .stage = 7}) {
        user().setDidRewardsGoldOfNewUser(false);
        // Takes the place of the hook set by WindowedGame, whose constructor has already run the
        // first step. Each frame is measured from the end of the one before, so updates and taps
        // in between count: marks at 100, 104 and 119 ms give frames of 4 and 15, and 15 is kept.
        afterFrame = [this] {
            finishFrame();
            const double now = clockMs(CLOCK_MONOTONIC);
            longestFrame_ = std::max(longestFrame_, now - std::exchange(frameStart_, now));
        };
    }

    void menus();
    void rewards();
    void playScene();
    void records();

private:
    static constexpr int kDialogZ = 20;

    /// Every frame of `steps` counts, with the taps that come before it.
    void visit(const char* name, const std::function<void()>& steps) {
        // Resetting both values keeps the previous visit, its printing and any set-up between
        // visits out of this figure.
        longestFrame_ = 0;
        frameStart_ = clockMs(CLOCK_MONOTONIC);
        steps();
        std::printf("%s_open_ms=%.2f\n", name, longestFrame_);
    }

    // The wait runs the game on after the tap, so that the frames in which a screen opens fall
    // within the visit.
    void push(const std::string& picture, float seconds = 0.7f) {
        tap(picture);
        wait(seconds);
    }

    /// Leaves a dialog by the back key.
    template <class Dialog>
    void leave() {
        // Checking first gives a clear failure here; otherwise the back key would go to whatever
        // screen is open, and the wait below would end at once.
        if (!find<Dialog>()) throw std::runtime_error("the tour has lost its way");
        back();
        waitUntil([this] { return !find<Dialog>(); });
    }

    /// For a dialog whose button is far to seek.
    template <class Dialog, class... Args>
    void open(Args... args) {
        // Skips the button and shows the dialog on the current scene, so the caller only has to be
        // in a scene where it can live.
        Dialog::create(args...)->showInNode(scene(), kDialogZ);
        wait(1.2f);
    }

    template <class Dialog>
    void waitUntilGone() {
        waitUntil([this] { return !find<Dialog>(); });
    }

    double frameStart_ = 0;
    double longestFrame_ = 0;
};

void Tour::menus() {
    visit("first-menu", [this] { waitForMainMenu(); });
    visit("welcome-gift", [this] {
        wait(1);
        push("newUserLayer/sure", 4);
    });
    visit("consent", [this] {
        open<GDPRLayer>();
        push("GDPRLayer/accept");
    });
    // Leaves the settings open, because the next visit taps the language button in them and then
    // goes back.
    visit("settings", [this] { push("MainMenu/settingIcon.png"); });
    visit("languages", [this] {
        push("SettingLayer/language");
        push("CommonResource/closeBtnSm.png");
        back();
        wait(0.7f);
    });
    visit("question", [this] {
        push("MainMenu/NewGame");
        leave<morvek::MVAlertLayer>();
    });
    visit("promotion", [this] {
        open<GameAdsLayer>();
        find<GameAdsLayer>()->dismiss();
        waitUntilGone<GameAdsLayer>();
    });
    visit("rating", [this] {
        open<RateUsLayer>("Game");
        push("RateUsLayer/star_none.png");
        push("GoogleRateLayer/button_rate.png");
        // Closes the dialog directly after the taps, then waits until it has left the scene so
        // that the next visit starts clear.
        find<RateUsLayer>()->dismiss();
        waitUntilGone<RateUsLayer>();
    });
}

void Tour::rewards() {
    visit("store", [this] {
        StoreAlertLayer::create("MainMenu")->showInNode(scene());
        wait(0.7f);
        push("Store/Close.png");
    });
    visit("wheel", [this] {
        // The picture occurs more than once or may do so; the last match is the one tapped. The
        // wheel stays open for the next two visits.
        tap(sprites("MainMenu/luckySpinCircle.png").back());
        wait(0.7f);
    });
    visit("video", [this] {
        push("LuckySpinLayer/getFree");
        // The video card must be gone before the next visit looks at the wheel again.
        waitUntilGone<desktop::VideoCard>();
    });
    visit("wheel-prize", [this] {
        wait(1);
        // Waits for the wheel to come to rest before the back key is used. The layer must still be
        // open, since the result of `find` is used unchecked.
        waitUntil([this] { return find<LuckySpinLayer>()->getCurrentState() == LuckySpinIdle; });
        leave<LuckySpinLayer>();
    });
    visit("mystery-lock", [this] {
        open<MysteryBoxLockLayer>("MainMenu");
        find<MysteryBoxLockLayer>()->dismiss(false);
    });
    visit("mystery-box", [this] {
        open<MysteryBoxLayer>("MainMenu");
        push("MysteryBoxLayer/open", 3.2f);
        push("MysteryBoxLayer/claim");
        waitUntilGone<MysteryBoxLayer>();
    });
}

void Tour::playScene() {
    // Runs before the game is continued, so that the unlock dialog is there for the prop-tutorial
    // visit to wait for.
    prepareUnlock(*this, PropRockets);
    visit("play", [this] {
        tap("MainMenu/Continue");
        waitForBoard();
    });
    visit("prop-tutorial", [this] {
        waitForUnlockDialog(*this);
        tap("PropUnlockLayer/collect");
        tap(waitForTutorialStep(*this));
        wait(0.6f);
        tap("CommonResource/whiteCircle.png");
        waitForBoard();
    });
    visit("props", [this] {
        for (const PropID id : {PropMagicFish, PropBombs}) {
            // Gives exactly one of each prop and uses it before the next, waiting for the board in
            // between. The prop-offer visit then taps the bombs button after that single bomb has
            // been used.
            user().getPropWithID(id)->setPropCount(1);
            useProp(*this, id, 5, 5);
            waitForBoard();
        }
    });
    visit("prop-offer", [this] {
        tapAt(propButton(PropBombs));
        wait(0.7f);
        push("CommonResource/closeBtn.png");
    });
    visit("pause", [this] {
        push("BottomLayer/pause.png", 1);
        push("BottomLayer/pauseSingle.png", 1);
    });
    visit("gift-pick", [this] {
        open<PickGiftBoxLayer>();
        find<PickGiftBoxLayer>()->dismiss();
        waitUntilGone<PickGiftBoxLayer>();
    });
    visit("gift-box", [this] {
        open<OpenGiftBoxLayer>(0, 3);
        wait(1);
        push("VideoGiftLayer/normalButton.png");
        waitUntilGone<OpenGiftBoxLayer>();
    });
    visit("stage-clear", [this] {
        winStage();
        wait(4);
        nextStage();
    });
    visit("continue", [this] {
        data().setScore(0);
        loseStage();
    });
    user().setDidGuideHistoryRecord(false);
    visit("menu-and-guide", [this] {
        back();
        waitForMainMenu();
        wait(1);
    });
}

void Tour::records() {
    // Stays on the records screen, where the replay visit looks for a RecordCellNode and taps its
    // continue item.
    visit("records", [this] { push("MainMenu/myRecord", 2.5f); });
    visit("replay", [this] {
        tap(find<RecordCellNode>()->getContinueItem());
        wait(0.7f);
        push("HistoryRecordLayer/continueBtn.png");
        waitForBoard();
    });
}

}  // namespace

void measureTour() {
    Tour tour;
    tour.menus();
    tour.rewards();
    tour.playScene();
    tour.records();
    // The figure is a high-water mark, so reading it once at the end covers the whole tour.
    std::printf("rss_mb=%.1f\n", peakRssMb());
}
