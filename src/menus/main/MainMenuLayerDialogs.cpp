/*
 * Opens, finds and closes the dialogs that stand over the main menu. A dialog is a child of the
 * menu and is found again by its tag, so no pointer to an open one is kept here. The back key
 * tries those tags in a fixed order and saves the data when no dialog is found. The welcome gift
 * takes a longer path: its panel reports a press, coins fly to the gold counter, and only then are
 * the counter refreshed and the panel dismissed.
 */
#include "menus/main/MainMenuLayer.h"

#include "data/DataSource.h"
#include "effects/GameAnimationHelper.h"
#include "effects/GoldBarSprite.h"
#include "foundation/language/MVLocalizedString.h"
#include "foundation/resolution/Art.h"
#include "menus/main/GDPRLayer.h"
#include "menus/rate/RateUsLayer.h"
#include "menus/settings/LanguageLayer.h"
#include "platform/MVGameCommon.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "rewards/mystery/MysteryBoxLockLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "rewards/wheel/LuckySpinLayer.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

/// How the dialogs report where they were opened.
constexpr const char* kScreenName = "MainMenu";
/// The channel whose store page is offered only to players who have rated already.
constexpr int kChannelWithoutRating = 21;

// The number of coins is only for show; the gift itself is NewUserLayer::kGiftGold. At 0.02 s
// apart the 14 coins are given delays from 0 to 0.26 s.
constexpr int kGiftCoins = 14;
constexpr float kGiftCoinInterval = 0.02f;

/// Makes a dialog and shows it, unless `owner` has one under `tag` already.
template <class Dialog, class... Args>
Dialog* openOnce(Node* owner, int tag, int z, Args... args) {
    return dialogByTag<Dialog>(owner, tag, [&] {
        Dialog* dialog = Dialog::create(args...);
        dialog->showInNode(owner, z);
        return dialog;
    });
}

/// Whether `owner` has such a dialog under `tag`; if so, it is asked to close.
template <class Dialog, class... Args>
bool dismissIfOpen(Node* owner, int tag, Args... args) {
    Dialog* dialog = owner->childByTag<Dialog>(tag);
    if (dialog) dialog->dismiss(args...);
    // Tells whether a dialog was found, not whether it has finished closing.
    return dialog;
}

}  // namespace

void MainMenuLayer::storeItemAction() {
    playSound(EffectButton);
    StoreAlertLayer::create(kScreenName)->showInNode(this);
}

void MainMenuLayer::settingButtonAction() {
    playSound(EffectButton);
    // The delegate is set on whichever panel comes back, new or already open; it is this menu
    // either way.
    openOnce<SettingLayer>(this, SettingLayer::kTag, kSettingZ)->setDelegate(this);
}

void MainMenuLayer::settingLayerLanguageItemAction() {
    openOnce<LanguageLayer>(this, kLanguageTag, kLanguageZ);
}

void MainMenuLayer::settingLayerRateUsButtonAction() {
    // On that channel a player who has not rated gets neither the page nor the flag. On the others
    // the first press does both.
    if (!appInfo().getDidRate() && MVGameCommon::getChannel() == kChannelWithoutRating) return;
    MVGameCommon::openRateUrlNormal();
    appInfo().setDidRate(true);
}

void MainMenuLayer::luckySpinButtonAction() {
    playSound(EffectButton);
    showLuckySpinLayer();
}

void MainMenuLayer::mysteryBoxButtonAction() {
    playSound(EffectButton);
    showMysteryBoxLayer();
}

void MainMenuLayer::mysteryBoxLockButtonAction() {
    playSound(EffectButton);
    showMysteryBoxLockLayer();
}

void MainMenuLayer::showLuckySpinLayer() {
    openOnce<LuckySpinLayer>(this, LuckySpinLayer::kTag, kLuckySpinZ);
    // Set here and not in the button's action, because the guide opens the wheel through this
    // method too.
    profile().setDidGuideRoulett(true);
}

void MainMenuLayer::showMysteryBoxLayer() {
    openOnce<MysteryBoxLayer>(this, MysteryBoxLayer::kTag, kMysteryBoxZ, kScreenName);
}

void MainMenuLayer::showMysteryBoxLockLayer() {
    openOnce<MysteryBoxLockLayer>(this, MysteryBoxLockLayer::kTag, kMysteryBoxLockZ, kScreenName);
}

void MainMenuLayer::askAboutNewGame() {
    // The question has a tag of its own, apart from MVAlertLayer::kDefaultTag, so backOutOfDialog
    // can rank it below other alerts.
    if (childByTag(kNewGameQuestionTag)) return;
    MVAlertLayer* question = MVAlertLayer::create(gameText("StartNewGame"));
    question->setDelegate(this);
    question->showInNode(this, kNewGameQuestionTag);
}

void MainMenuLayer::showNewUserLayer() {
    openOnce<NewUserLayer>(this, kNewUserTag, kNewUserZ)->setDelegate(this);
}

void MainMenuLayer::newUserLayerCollectGoldAction(Vec2 from) {
    // A point 37 art pixels in from the gold button's left edge. The button's position is in the
    // menu's coordinates, so it is turned into world ones to match `from`.
    const Vec2 counter = menu->toWorld({goldItem->x() - goldItem->width() / 2 + art(37), goldItem->y()});
    float lastLanding = 0;
    for (int coin = 0; coin < kGiftCoins; ++coin) {
        // Each pass overwrites the value, so what remains is that of the last coin, which has the
        // longest delay.
        lastLanding = GoldBarSprite::showGoldFlyAction(static_cast<float>(coin) * kGiftCoinInterval, this,
                                                       from - artPoint(0, 50), counter, kCoinsZ);
    }
    // The follow-up waits 0.2 s beyond that value, so the number changes after the coins are in.
    after(lastLanding + 0.2f, [this] { goldRewardsActionDone(); });
}

void MainMenuLayer::goldRewardsActionDone() {
    // The gold entered the profile when the panel was built; the label catches up only now.
    goldNumDidChanged();
    dismissIfOpen<NewUserLayer>(this, kNewUserTag);
}

void MainMenuLayer::showGuideLayer(GuideType type) {
    // The welcome panel comes before any guide, and a second guide is never laid over the first.
    if (type == GuideNone || childByTag<NewUserLayer>(kNewUserTag) ||
        childByTag<GuideLayer>(GuideLayer::kTag))
        return;

    // Two boxes hopping out of step would show through the shade. The real one returns when the box closes.
    if (type == GuideMysteryBox) {
        for (Node* item : {mysteryBoxItem, mysteryBoxLockItem}) {
            // Either form may still be null, as each is built when it is first shown.
            if (item) item->setVisible(false);
        }
    }
    GuideLayer* guide = GuideLayer::createWithType(type);
    guide->setDelegate(this);
    guide->showInNode(this);
}

void MainMenuLayer::guideLayer_HistoryRecordItemAction() { goingtoHistoryRecordLayer(); }

void MainMenuLayer::guideLayer_LuckySpinItemAction() {
    // The guide is asked to close first; the wheel then opens just as from its own button.
    dismissIfOpen<GuideLayer>(this, GuideLayer::kTag);
    showLuckySpinLayer();
}

void MainMenuLayer::guideLayer_MysteryBoxItemAction() {
    // The armature is unloaded only if a guide was found, so a call without one leaves it loaded.
    if (dismissIfOpen<GuideLayer>(this, GuideLayer::kTag))
        GameAnimationHelper::sharedInstance()->unloadArmatureFileInfo(ArmatureMysteryBox);
    showMysteryBoxLayer();
}

void MainMenuLayer::adjustDialogsToBanner() {
    // Called at the end of followBanner, so open dialogs move along with the menu. Those that are
    // not open are skipped.
    if (auto* settings = childByTag<SettingLayer>(SettingLayer::kTag)) settings->adjustCloseItemPositon();
    if (auto* store = childByTag<StoreAlertLayer>(StoreAlertLayer::kTag)) store->adjustPosition();
}

bool MainMenuLayer::onBackKey(KeyPhase phase) {
    // backOutOfDialog closes things as it looks, so it has to stay last: the tests before it keep
    // a key press from touching dialogs while the items are coming in or leaving. Data is saved
    // only when no dialog took the key.
    if (phase == KeyPhase::Up && !isShowingItems && !isLeaving && !backOutOfDialog())
        DataSource::saveDataSource();
    // The key counts as handled even when it was ignored.
    return true;
}

// Topmost first. The dialogs that are only looked for cannot be left by the key.
bool MainMenuLayer::backOutOfDialog() {
    // The chooser closes through a method of its own, so dismissIfOpen does not fit it. In the
    // chain below, `||` stops at the first dialog found, so one press closes one at most: with the
    // chooser open over the settings, the first press reaches only the chooser.
    const auto closeLanguages = [this] {
        auto* chooser = childByTag<LanguageLayer>(kLanguageTag);
        if (chooser) chooser->languageLayerDismiss();
        return chooser;
    };
    // clang-format off
    return childByTag<GuideLayer>(GuideLayer::kTag)
        || childByTag<GDPRLayer>(GDPRLayer::kTag)
        || dismissIfOpen<MVAlertLayer>(this, MVAlertLayer::kDefaultTag)
        || childByTag<MysteryBoxLayer>(MysteryBoxLayer::kTag)
        || dismissIfOpen<StoreAlertLayer>(this, StoreAlertLayer::kTag)
        || dismissIfOpen<RateUsLayer>(this, kRateUsTag, false)
        || closeLanguages()
        || dismissIfOpen<SettingLayer>(this, SettingLayer::kTag, true)
        || dismissIfOpen<LuckySpinLayer>(this, LuckySpinLayer::kTag, true)
        || childByTag<NewUserLayer>(kNewUserTag)
        || dismissIfOpen<MVAlertLayer>(this, kNewGameQuestionTag)
        || dismissIfOpen<MysteryBoxLockLayer>(this, MysteryBoxLockLayer::kTag, true);
    // clang-format on
}
