#pragma once

#include <array>
#include <map>

#include "audio/GameSound.h"
#include "menus/rate/RateUsLayout.h"
#include "ui/kit/LayerAlertBase.h"
#include "ui/kit/MVMenuItemSprite.h"

inline constexpr const char* NotificationDidRateUs = "NotificationDidRateUs";

/// Asks for one to five stars. Five lead on to the store's rating page; fewer to a list of complaints
/// and a word of thanks. All steps share one panel, and every way out closes it at once.
class RateUsLayer : public LayerAlertBase {
public:
    /// By their number, from 1: a star's place, or a feedback row.
    using Buttons = std::map<int, engine::RefPtr<morvek::MVMenuItemSprite>>;

    /// `from` names the screen that opens it.
    static RateUsLayer* create(const std::string& from) {
        return engine::makeWith<RateUsLayer>(&RateUsLayer::initWithOpener, from);
    }
    bool initWithOpener(const std::string& opener);

    /// Closes with the exit animation; the dialog's own buttons do without.
    void closeButtonAction();
    /// Opens the store's rating page, counts that as five stars and closes.
    void rateUsButtonAction();

    static void playEffect(GameSoundEffect effect) { playSound(effect); }

    // Empty outside their own step: the stars, the check boxes, and the texts beside those.
    const Buttons& getStarSprites() const { return starSprites; }
    void setStarSprites(Buttons buttons) { starSprites = std::move(buttons); }
    const Buttons& getFeedItemMenus() const { return feedItemMenus; }
    void setFeedItemMenus(Buttons buttons) { feedItemMenus = std::move(buttons); }
    const Buttons& getFeedSprites() const { return feedSprites; }
    void setFeedSprites(Buttons buttons) { feedSprites = std::move(buttons); }
    const std::string& getFrom() const { return from; }
    void setFrom(const std::string& opener) { from = opener; }

    int menuPriority() const override { return -286; }
    int layerPriority() const override { return -285; }

private:
    static constexpr int kStars = 5;
    static constexpr int kFeedRows = 6;
    /// The steps between the first two are the number of stars chosen.
    enum Step { kNoStarChosen = 0, kAllStarsChosen = kStars, kStoreStep, kFeedbackStep, kThanksStep };

    using Item = morvek::MVMenuItemSprite;

    static void loadResources();
    static void unloadResources();
    engine::Sprite* getBGSprite() override;
    void dismissActionDone() override;

    void initGoolePlayRateAlert();
    void initStarSprites();
    void initStarAlert(int stars);
    void removeFirstLineSprite();
    void removeSecondeLineSprite();
    void removeThirdLineSprite();
    void initRateGoogleAlert();
    void initFeedBackAlert();
    void initThanksAlert();
    /// Clears the panel but for its two buttons, and gives it the step's background and an empty page.
    void beginStep(Step step, const char* background);

    void starMenuCallBack(int stars);
    void feedMenuCallBack(int row);
    void googleRateCallBack();
    void googleCloseButtonAction();
    static void didRateUsAction();

    const RateUsLayout layout = RateUsLayout::forCurrentLanguage();
    std::string from;
    int rateStep = kNoStarChosen;
    /// Only shown: the answers are sent nowhere.
    std::array<bool, kFeedRows> feedChoices{};

    Item* closeItem = nullptr;
    Item* rateItem = nullptr;

    // These belong to the present step and go with its page.
    engine::Node* page = nullptr;
    engine::Node* clipNode = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* firstLineSprite = nullptr;
    engine::Sprite* secondLineSprite = nullptr;
    engine::Sprite* thirdLineSprite = nullptr;
    Buttons starSprites;
    Buttons feedItemMenus;
    Buttons feedSprites;
};
