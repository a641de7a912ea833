// A seeded random player that plays the whole game for as long as ZUNDRA_SOAK_MINUTES of game time
// (30 unless set; ZUNDRA_SOAK_SEED picks the seed, 1 unless set) and fails on anything that a player
// would call broken. It prints what it did and which screens it never saw.
//
// It plays in lives: each is a process that starts the application on the save that the last one left,
// plays a while, and ends in the background or without warning. Within a life it makes good moves,
// stray taps, double taps and long presses, presses the back key, leaves for the background, shows and
// takes away banners, plays every outcome of a video, crosses midnights and runs frames from 1/120 s to
// 1/2 s. Every change of gold or props is held against the screen that can explain it.

#include <cxxabi.h>

#include <deque>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/input/Menu.h"
#include "engine/render/TextureCache.h"
#include "foundation/language/MVLanguageHelper.h"
#include "menus/guide/GuideLayer.h"
#include "menus/main/MainMenuLayer.h"
#include "menus/main/NewUserLayer.h"
#include "menus/rate/RateUsLayer.h"
#include "menus/records/ChallengeTipsLayer.h"
#include "menus/records/HistoryRecordLayer.h"
#include "menus/settings/LanguageLayer.h"
#include "menus/settings/SettingLayer.h"
#include "play/GameLayer.h"
#include "play/bar/BottomLayer.h"
#include "play/bar/GuideToolsLayer.h"
#include "play/bar/PauseLayer.h"
#include "play/bar/PropSprite.h"
#include "play/board/MagicStarLayer.h"
#include "play/board/StarLayer.h"
#include "play/board/StarSprite.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/gift/PickGiftBoxLayer.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "rewards/mystery/MysteryBoxLockLayer.h"
#include "rewards/props/BuyToolsLayer.h"
#include "rewards/props/PropUnlockLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "rewards/store/StoreCellNode.h"
#include "rewards/wheel/LuckySpinLayer.h"
#include "shell/GameApplication.h"
#include "shell/SplashLayer.h"
#include "support/Props.h"
#include "support/ScriptedAds.h"
#include "ui/kit/MVAlertLayer.h"

using namespace engine;

namespace {

constexpr double kDay = 24 * 3600;

// An unset or empty variable gives the fallback. Fractions are allowed, so 0.5 is half a minute of
// play; text that does not start with a number makes std::stod throw.
double setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stod(value) : fallback;
}

// A layer that exists but is hidden counts as absent. Each instance is a plain function of the
// game, which is what lets the table below hold one per screen.
template <class T>
bool present(const Game& game) {
    const T* layer = game.find<T>();
    return layer && layer->isShown();
}

/// Every screen and dialog that some screen opens.
const std::pair<const char*, bool (*)(const Game&)> kScreens[] = {
    {"splash", present<SplashLayer>},
    {"main menu", present<MainMenuLayer>},
    {"welcome gift", present<NewUserLayer>},
    {"guide", present<GuideLayer>},
    {"settings", present<SettingLayer>},
    {"languages", present<LanguageLayer>},
    {"rate us", present<RateUsLayer>},
    {"records", present<HistoryRecordLayer>},
    {"replay question", present<ChallengeTipsLayer>},
    {"question", present<morvek::MVAlertLayer>},
    {"play", present<GameLayer>},
    {"pause", present<PauseLayer>},
    {"missed stage", present<AlertLayer>},
    {"stage clear", present<GameSuccessLayer>},
    {"colour picker", present<MagicStarLayer>},
    {"prop tutorial", present<GuideToolsLayer>},
    {"new prop", present<PropUnlockLayer>},
    {"prop offer", present<BuyToolsLayer>},
    {"lucky wheel", present<LuckySpinLayer>},
    {"gift boxes", present<PickGiftBoxLayer>},
    {"opened gift", present<OpenGiftBoxLayer>},
    {"mystery box", present<MysteryBoxLayer>},
    {"mystery box lock", present<MysteryBoxLockLayer>},
    {"store", present<StoreAlertLayer>},
};

/// The player's last doings, for the report of a failure.
std::deque<std::string>& trail() {
    static std::deque<std::string> doings;
    return doings;
}

void note(const std::string& doing) {
    trail().push_back(doing);
    // Forty entries are enough to follow a failure back, and the limit keeps a long life from
    // filling memory. The oldest goes first, so the report reads in the order of events.
    if (trail().size() > 40) trail().pop_front();
}

std::string lastDoings() {
    std::string text = "; last doings:";
    for (const std::string& doing : trail()) text += "\n  " + doing;
    return text;
}

/// What the save folder holds between lives, and what the lives have done together.
struct Journal {
    // The clock at which the next life starts. live() moves it on after each life, so that time
    // also passes while the application is closed.
    double date = 1772452800;
    // Sums the frames of all lives. Jumps of the clock, in the background or towards midnight, are
    // left out, so the length of a run depends on frames played and not on luck.
    double playedSeconds = 0;
    int lives = 0;
    int highestStage = 0;
    long frames = 0;
    long moves = 0;
    long taps = 0;
    long backKeys = 0;
    long backgrounds = 0;
    long midnights = 0;
    long languageChanges = 0;
    long banners = 0;
    long losses = 0;
    // Counted by position in kVideoOutcomes, so the order of that list is also the order in the
    // file and in the final report.
    long videos[std::size(kVideoOutcomes)] = {};
    std::set<std::string> screens;
    /// The save as the last life left it, or empty.
    std::string save;

    // The numbers come first, separated by spaces, then the save on a line of its own, then one
    // screen per line, since both contain spaces. read() takes the fields in the same order, so a
    // new field has to be added at the same place in both.
    void write(const std::string& file) const {
        std::ofstream out(file);
        // Seventeen digits bring a double back unchanged. The usual six would write 1772452800 as
        // 1.77245e+09 and set the clock back by 2800 seconds.
        out.precision(17);
        out << date << ' ' << playedSeconds << ' ' << lives << ' ' << highestStage << ' ' << frames << ' '
            << moves << ' ' << taps << ' ' << backKeys << ' ' << backgrounds << ' ' << midnights << ' '
            << languageChanges << ' ' << banners << ' ' << losses;
        for (const long count : videos) out << ' ' << count;
        out << '\n' << save << '\n';
        for (const std::string& screen : screens) out << screen << '\n';
    }
    static Journal read(const std::string& file) {
        Journal journal;
        std::ifstream in(file);
        // Without a file the journal keeps its starting values. Its lives are then 0, which is how
        // the test notices that the first process left nothing behind.
        if (!in) return journal;
        in >> journal.date >> journal.playedSeconds >> journal.lives >> journal.highestStage >>
            journal.frames >> journal.moves >> journal.taps >> journal.backKeys >> journal.backgrounds >>
            journal.midnights >> journal.languageChanges >> journal.banners >> journal.losses;
        for (long& count : journal.videos) in >> count;
        // Steps over the line break after the last number. Without it getline would stop at once,
        // leave the save empty and take the real save for the name of a screen.
        in.ignore();
        std::getline(in, journal.save);
        for (std::string screen; std::getline(in, screen);) journal.screens.insert(screen);
        return journal;
    }
};

/// What matters of a profile, in one line.
std::string summaryOf(const MVGameUser& user) {
    // Profiles are compared through this text, between memory and save and between one life and
    // the next. What is left out here is therefore not checked, and what is added has to survive
    // saving.
    std::ostringstream out;
    out << "gold " << user.getGoldNumber() << ", props";
    for (const PropID id : kAllProps) out << ' ' << user.getPropCountNumber(id);
    out << ", records " << user.records().size();
    if (const MVGameData* game = user.getCurrentGame()) {
        out << ", stage " << game->getStage() << ", score " << game->getScore()
            << (game->getIsGameOver() ? ", over" : "") << ", board";
        for (const std::string& row : pictureOf(*game)) out << ' ' << row;
    }
    return out.str();
}

std::string savedSummary() {
    // Built anew on each call, so the summary comes from the stored save and not from the profile
    // in memory.
    const DataSource saved;
    return summaryOf(*saved.getGameUser());
}

// typeid on a reference gives the type of the actual node and not Node. The demangled name is
// allocated with malloc and has to be freed here; if demangling fails, the raw name is used, and
// freeing the null pointer does nothing.
std::string typeName(const Node& node) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string result = status == 0 ? name : typeid(node).name();
    std::free(name);
    return result;
}

/// Holds every change of gold and props against a screen that can explain it. A frame's change is one
/// event of a kind; each screen explains some kinds, and has an allowance of them, which its video
/// completions raise, and in the store the fingers that choose a pack.
class Ledger {
public:
    // The values are single bits, so a screen can explain several kinds at once: gold or props
    // from the wheel is 1 | 2 = 3, and settle() tests the kind of a change against that mask.
    enum Kind { kGoldGain = 1, kPropGain = 2, kPurchase = 4, kCharge = 8 };

    // The starting gold and props are taken as the baseline, so the first audit does not mistake
    // what the save already held for a gain.
    explicit Ledger(Game& game) : game_(game) { remember(); }

    /// A video that the network reports completed, once however often it says so.
    void videoCompleted() {
        for (auto& [layer, account] : accounts_) {
            // Screens that merely charge gold get nothing, since a video does not entitle them to
            // charge twice. The credit goes to each other running screen in the accounts, because
            // the ledger does not know which of them asked for the video.
            if (layer->isRunning() && account.kinds != kCharge) ++account.allowance;
        }
    }
    /// A finger that lifts here, which may choose a pack in the store.
    void tapped(Vec2 point) {
        // The callers ask before the finger is released, while the button still lies under it;
        // after the release the store may have closed.
        const bool isOnPack = std::ranges::any_of(game_.all<StoreCellNode>(), [&](const StoreCellNode* cell) {
            const MenuItem* buy = cell->getBuyMenuItem();
            return buy && buy->isShown() && buy->containsWorldPoint(point);
        });
        for (auto& [layer, account] : accounts_) {
            if (layer->isRunning() && account.isStore && isOnPack) ++account.allowance;
        }
    }

    // Called once after each frame. It first enters new screens, then compares with the last
    // frame, settles the difference, and takes the present amounts as the next baseline. A screen
    // that opens and pays within one frame is thus known before its payment is judged.
    void audit() {
        open();
        const int gold = game_.gold();
        std::map<PropID, int> bought;
        for (const PropID id : kAllProps) {
            const int change = stock(id) - stock_[id];
            EXPECT_GE(stock(id), 0);
            if (change > 0) bought[id] = change;
            // The change is negative here, so this adds: a stock that falls from 5 to 3 raises the
            // number taken by 2.
            if (change < 0) taken[id] -= change;
        }
        // More props with less gold is a purchase, and more props otherwise a gift, even if gold
        // came along in the same frame. Without new props the gold alone decides. Props that were
        // merely used give no kind and need no screen; checkPropUses() answers for those.
        const Kind kind = !bought.empty() ? (gold < gold_ ? kPurchase : kPropGain)
                          : gold > gold_  ? kGoldGain
                          : gold < gold_  ? kCharge
                                          : Kind{};
        if (kind) {
            note(format("%.2f: gold %+d, %d props more", game_.clock.seconds, gold - gold_,
                        static_cast<int>(bought.size())));
            settle(kind, gold - gold_);
        }
        if (kind == kPurchase) {
            // A pack from the offer: its price and nothing else.
            int price = 0;
            // The size of the pack is read from the gain: one and three have their own prices, and
            // any other number is held to the price of nine. Different props gained in the same
            // frame add up.
            for (const auto& [id, count] : bought) {
                const PropData* prop = profile().getPropWithID(id);
                price += count == 1   ? prop->getPrice()
                         : count == 3 ? prop->getPriceThree()
                                      : prop->getPriceNine();
            }
            EXPECT_EQ(gold_ - gold, price) << "a pack of props at the wrong price";
        }
        remember();
        // Closed screens go last, so that one which pays and closes within the same frame can
        // still explain its payment.
        std::erase_if(accounts_, [](const auto& entry) { return !entry.first->isRunning(); });
    }

    // How many of each prop have left the stock since the ledger began. Gains do not reduce it, so
    // it can be compared with the uses heard.
    std::map<PropID, int> taken;

private:
    struct Account {
        std::string name;
        int kinds = 0;
        int allowance = 0;
        bool isStore = false;
    };

    void remember() {
        gold_ = game_.gold();
        for (const PropID id : kAllProps) stock_[id] = stock(id);
    }

    template <class T>
    void watch(int kinds, int allowance, bool isStore = false) {
        for (T* layer : game_.all<T>()) {
            // A screen that is already known keeps its account. Entering it again each frame would
            // renew the allowance that it has spent.
            if (!accounts_.contains(layer)) accounts_[layer] = {typeName(*layer), kinds, allowance, isStore};
        }
    }

    /// Notes the screens that have opened since the last frame.
    void open() {
        // The store starts with no allowance and earns one through a tap on a pack or a completed
        // video. A mystery box may pay three times without a video, and the others start with a
        // single change.
        watch<NewUserLayer>(kGoldGain, 1);
        watch<LuckySpinLayer>(kGoldGain | kPropGain, 1);
        watch<OpenGiftBoxLayer>(kGoldGain, 1);
        watch<MysteryBoxLayer>(kGoldGain | kPropGain, 3);
        watch<StoreAlertLayer>(kGoldGain, 0, true);
        watch<BuyToolsLayer>(kPurchase, 1);
        watch<AlertLayer>(kCharge, 1);
        watch<HistoryRecordLayer>(kCharge, 1);
        watch<ChallengeTipsLayer>(kCharge, 1);
    }

    // Charges the change to the first open screen that explains this kind and has allowance left.
    // If two would do, just one pays, so the next change can still go to the other. Those already
    // spent are collected for the report as name(0), which shows whether a screen paid too often
    // or none was open.
    void settle(Kind kind, int goldChange) {
        std::string open;
        for (auto& [layer, account] : accounts_) {
            if (!(account.kinds & kind)) continue;
            open += ' ' + account.name + '(' + std::to_string(account.allowance) + ')';
            if (account.allowance > 0) {
                --account.allowance;
                return;
            }
        }
        ADD_FAILURE() << "a change of " << goldChange << " gold (now " << summaryOf(profile())
                      << ") that nothing explains; open to it:" << open << lastDoings();
    }

    Game& game_;
    int gold_ = 0;
    std::map<PropID, int> stock_;
    // The reference keeps a closed layer alive until its account is dropped. A new layer therefore
    // cannot appear at the same address and inherit a spent allowance.
    std::map<RefPtr<Node>, Account> accounts_;
};

// Spreads from the first cat to its four neighbours and on from each match. The set both counts
// the group and keeps a cat from being visited twice, without which two matching neighbours would
// send the search back and forth forever. A cat with no match gives 1, which is no move.
int groupSize(const MVGameData& game, const StarData* first) {
    std::set<const StarData*> group{first};
    for (std::vector<const StarData*> open{first}; !open.empty();) {
        const StarData* cat = open.back();
        open.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const StarData* next = game.starDataWithPos(cat->getPosX() + dx, cat->getPosY() + dy);
            if (cat->checkSame(next) && group.insert(next).second) open.push_back(next);
        }
    }
    return static_cast<int>(group.size());
}

// Points are in design coordinates, not in pixels of the window. The edges themselves count as
// outside.
bool onScreen(Vec2 point) {
    const Size design = Director::shared().view().designSize;
    return point.x > 0 && point.y > 0 && point.x < design.width && point.y < design.height;
}

/// The buttons that a finger could press now.
std::vector<MenuItem*> pressableItems(const Game& game) {
    std::vector<MenuItem*> items = game.all<MenuItem>();
    // An item must be shown, enabled and running, belong directly to an enabled menu, and have its
    // centre on screen. The centre matters because that is where the player taps; a button that is
    // still sliding in is left for later.
    std::erase_if(items, [](const MenuItem* item) {
        const auto* menu = dynamic_cast<const Menu*>(item->parent());
        return !item->isShown() || !item->isEnabled() || !menu || !menu->isEnabled() || !item->isRunning() ||
               !onScreen(item->toWorld(item->center()));
    });
    return items;
}

/// Nodes of their own that take touches, such as gift boxes and cards.
bool hasTouchableNode(const Game& game) {
    for (const Node* node : game.all<Node>()) {
        // Layers are passed over, because one that takes touches for the whole screen does not
        // prove that there is something on it to press.
        if (node->isTouchEnabled() && node->isShown() && !dynamic_cast<const Layer*>(node) &&
            onScreen(node->toWorld(node->center()))) {
            return true;
        }
    }
    return false;
}

/// Any dialog, over either scene.
bool hasDialog(const Game& game) {
    for (const auto& [name, isShown] : kScreens) {
        // Made a string so that the comparison is by text; comparing the two char pointers would
        // compare addresses.
        const std::string screen = name;
        // The menu and the board are the scenes beneath, and the rest counts as a dialog. That
        // includes the splash, so the player is not at rest while it shows.
        if (screen != "main menu" && screen != "play" && isShown(game)) return true;
    }
    return false;
}

// Plays one life. act() chooses what to do next, and whatever it does ends in frames; after each
// frame the game calls afterFrame(), which keeps the time, audits gold and props, answers videos
// and looks for dead ends. From time to time comeToRest() closes all dialogs so that the board and
// the counts can be checked in a quiet state.
class RandomPlayer {
public:
    RandomPlayer(Game& game, ScriptedAds& ads, Journal& journal, unsigned seed)
        : game_(game), ads_(ads), journal_(journal), random_(seed), ledger_(game) {
        game_.afterFrame = [this] { afterFrame(); };
    }
    // The hook holds a pointer to this player, and the game lives longer than the player, so a
    // frame after this point must not find it.
    ~RandomPlayer() { game_.afterFrame = {}; }

    void playFor(double seconds) {
        const double end = journal_.playedSeconds + seconds;
        double nextRest = journal_.playedSeconds + uniform(60, 600);
        // A failure ends the life at once, so that the last doings in the report are those that
        // led to it.
        while (journal_.playedSeconds < end && !testing::Test::HasFailure()) {
            if (journal_.playedSeconds > nextRest) {
                comeToRest();
                nextRest = journal_.playedSeconds + uniform(60, 600);
                continue;
            }
            act();
        }
    }

    /// Answers whatever is open, as a calm player would, until the board or the menu is free.
    void comeToRest() {
        // Each attempt waits at least 1.5 seconds, so a player that is still not free after 120 of
        // them has been held up for three minutes of play.
        for (int attempt = 0; attempt < 120 && !testing::Test::HasFailure(); ++attempt) {
            waitFor(1.5);
            if (isAtRest()) {
                if (game_.find<GameLayer>()) checkBoard();
                checkPropUses();
                // The menu and the board hold different nodes, so each has its own row of samples.
                sampleCounts(game_.find<GameLayer>() ? 1 : 0);
                return;
            }
            const std::vector<MenuItem*> items = pressableItems(game_);
            // Attempts 2, 5, 8 and so on use the back key even when there are buttons, so that
            // buttons leading from one dialog to another cannot keep the player going round.
            if (attempt % 3 == 2 || items.empty()) {
                back();
            } else {
                const MenuItem* item = items[random_() % items.size()];
                tapAt(item->toWorld(item->center()));
            }
        }
        ADD_FAILURE() << "no way on to the menu or the board: " << describe() << lastDoings();
    }

    // With a warning the application saves, and the save must then match the game in memory.
    // Without one nothing is saved here, and the next life goes on from whatever the last save
    // held.
    void leaveForGood(bool withWarning) {
        if (withWarning) {
            GameApplication::shared().didEnterBackground();
            EXPECT_EQ(savedSummary(), summaryOf(profile())) << "the save differs from the game";
        }
        checkPropUses();
        checkCountsDoNotGrow();
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(double odds) { return uniform(0, 1) < odds; }

    float frame() const { return frame_; }

    void step() { game_.step(frame()); }
    void waitFor(double seconds) {
        // Runs whole frames, so the wait can overshoot by up to one of them: with frames of 0.4 s,
        // a wait of 1.5 s takes four frames, or 1.6 s.
        for (double waited = 0; waited < seconds && !testing::Test::HasFailure(); waited += frame()) step();
    }

    void tapAt(Vec2 point) {
        // The screens are noted before the touch, because the tap may close the one that it hits.
        // The step at the end brings the audit, so a change of gold follows directly on its tap in
        // the report.
        note(format("%.2f: tap %.0f,%.0f", game_.clock.seconds, point.x, point.y) + onTop());
        ++journal_.taps;
        ledger_.tapped(point);
        game_.press(point);
        game_.release(point);
        step();
    }
    void back() {
        note(format("%.2f: back", game_.clock.seconds) + onTop());
        ++journal_.backKeys;
        game_.back();
    }

    void act() {
        // A frame length is kept for 1 to 20 seconds of play. A draw of 0.65 gives 1/120 s and one
        // of 0.85 gives 1/10 s; from 0.9 on, a random length is held for the whole stretch.
        if (journal_.playedSeconds > nextFrameChange_) {
            const double kind = uniform(0, 1);
            frame_ = kind < 0.6   ? Stage::kFrame
                     : kind < 0.7 ? 1.f / 120
                     : kind < 0.8 ? 1.f / 30
                     : kind < 0.9 ? 1.f / 10
                                  : static_cast<float>(uniform(1.0 / 120, 0.5));
            nextFrameChange_ = journal_.playedSeconds + uniform(1, 20);
        }
        if (chance(0.01)) {
            // Thinks, or looks away.
            waitFor(chance(0.2) ? uniform(10, 90) : uniform(1, 8));
            return;
        }

        const double choice = uniform(0, 100);
        StarLayer* board = game_.board();
        std::vector<MenuItem*> items = pressableItems(game_);
        // Some lives are played without props, which is how stages are missed.
        if (!usesProps_)
            std::erase_if(items, [](const MenuItem* item) { return dynamic_cast<const PropSprite*>(item); });
        // A choice that is not possible now falls through to the next branch that is. With a draw
        // of 20 and a locked board, the player presses a button if there is one, so dialogs are
        // answered more often than the 25 in 100 suggests.
        if (choice < 35 && board && !board->getIsLock()) {
            makeGoodMove();
        } else if (choice < 60 && !items.empty()) {
            MenuItem* item = items[random_() % items.size()];
            const Vec2 point = item->toWorld(item->center());
            tapAt(point);
            // The second tap goes to the same point even if the first has opened or closed
            // something there, as a hasty finger's would.
            if (chance(0.15)) tapAt(point);
        } else if (choice < 68 && board && skill_ > 0) {
            tapAt(game_.cellPosition(static_cast<int>(random_() % kBoardSide),
                                     static_cast<int>(random_() % kBoardSide)));
        } else if (choice < 76) {
            const Size design = Director::shared().view().designSize;
            const Vec2 point{static_cast<float>(uniform(0, design.width)),
                             static_cast<float>(uniform(0, design.height))};
            tapAt(point);
            if (chance(0.2)) tapAt(point);
        } else if (choice < 78) {
            holdAndSlide();
        } else if (choice < 81) {
            back();
        } else if (choice < 81.5) {
            goToBackground();
        } else if (choice < 82) {
            ++journal_.banners;
            chance(0.5) ? ads_.showBanner(static_cast<float>(uniform(50, 100))) : ads_.hideBanner();
        } else if (choice < 82.3) {
            // The setting stays until it is drawn again, so refusals come in stretches and several
            // screens can meet the same one.
            ads_.refusesVideos = chance(0.3);
        } else if (choice < 82.6) {
            ads_.hasVideo = chance(0.8);
            if (ads_.hasVideo) ads_.loadVideo();
        } else if (choice < 82.8) {
            approachMidnight();
        } else {
            step();
        }
    }

    void makeGoodMove() {
        const StarLayer* board = game_.board();
        // Cats may still be settling just after the board unlocks, so their drawn places are
        // compared only once it has been free for more than a second.
        if (boardOpenFor_ > 1) checkBoard();
        // Poor players take the smallest group and tap no other cat, good ones take the largest, and
        // others any.
        std::vector<std::pair<int, const StarData*>> movers;
        for (const StarData* cat : game_.data().cells()) {
            const int size = groupSize(game_.data(), cat);
            // Single cats cannot be removed and are left out. The sign sets the sorting order: for
            // a good player groups of 2 and 5 become -2 and -5, and the 5 comes first; for a poor
            // player they stay 2 and 5.
            if (size > 1) movers.emplace_back(skill_ == 0 ? size : -size, cat);
        }
        std::ranges::shuffle(movers, random_);
        // The stable sort keeps the shuffled order among equal sizes, so ties are still broken at
        // random. Skill 1 skips the sort and takes the first cat of the shuffle.
        if (skill_ != 1) std::ranges::stable_sort(movers, {}, &std::pair<int, const StarData*>::first);
        const StarData* cat = movers.empty() ? nullptr : movers.front().second;
        if (!cat) {
            // With no group left the stage is about to end, and a frame has to pass for that to
            // happen.
            step();
            return;
        }
        ++journal_.moves;
        const int column = cat->getPosX();
        const int row = cat->getPosY();
        tapAt(game_.cellPosition(column, row));
        // Without the one-click setting the first tap selects the group and a second on the same
        // cell removes it. If the first tap has already led to another board, the second is
        // dropped.
        if (!appSetting().getisOneClicked() && game_.board() == board && game_.board()) {
            if (chance(0.3)) waitFor(uniform(0, 1));
            // Asked again, because the board can go away during the wait, and a cell position
            // needs one.
            if (game_.board()) tapAt(game_.cellPosition(column, row));
        }
    }

    void holdAndSlide() {
        const Size design = Director::shared().view().designSize;
        const auto somewhere = [&] {
            return Vec2{static_cast<float>(uniform(0, design.width)),
                        static_cast<float>(uniform(0, design.height))};
        };
        const Vec2 start = somewhere();
        // Finger 0 or 1, so that slides with a second finger are tried as well.
        const int finger = static_cast<int>(random_() % 2);
        game_.press(start, finger);
        const int frames = static_cast<int>(random_() % 60);
        for (int frame = 0; frame < frames; ++frame) {
            // The target is drawn anew for each frame, so the finger wavers while its reach grows:
            // at frame 30 it is half of the way from the start to some random point.
            game_.drag(start + (somewhere() - start) * (static_cast<float>(frame) / 60), finger);
            step();
        }
        // A finger that lifts elsewhere has moved there first.
        const Vec2 end = somewhere();
        note(format("%.2f: slide %.0f,%.0f to %.0f,%.0f", game_.clock.seconds, start.x, start.y, end.x,
                    end.y));
        game_.drag(end, finger);
        ledger_.tapped(end);
        game_.release(end, finger);
        step();
    }

    void goToBackground() {
        note(format("%.2f: background", game_.clock.seconds));
        ++journal_.backgrounds;
        GameApplication::shared().didEnterBackground();
        // One absence in ten lasts from an hour to two days, which passes at least one midnight in
        // many cases; the others last up to two minutes.
        game_.clock.seconds += chance(0.1) ? uniform(3600, 2 * kDay) : uniform(1, 120);
        // The time away is taken out of the next frame's length. Otherwise it would count as play,
        // and an absence of over 45 seconds could be reported as a dead end.
        lastClock_ = game_.clock.seconds;
        GameApplication::shared().willEnterForeground();
        step();
    }

    void approachMidnight() {
        ++journal_.midnights;
        // The next whole multiple of a day: a clock at 100000 gives (1 + 1) * 86400 = 172800. The
        // player is put 0.5 to 5 seconds before it and crosses it in ordinary play. The maximum
        // keeps the clock from going back if it is already closer than that.
        const double midnight = (std::floor(game_.clock.seconds / kDay) + 1) * kDay;
        game_.clock.seconds = std::max(game_.clock.seconds, midnight - uniform(0.5, 5));
        lastClock_ = game_.clock.seconds;
    }

    void afterFrame() {
        ++journal_.frames;
        // The exchange gives the clock of the last frame and stores the present one in the same
        // step, so the difference is the length of this frame.
        const double frame = game_.clock.seconds - std::exchange(lastClock_, game_.clock.seconds);
        journal_.playedSeconds += frame;
        // Once effects have been off, this stays false for the rest of the life, because uses in
        // the silent time were missed and the totals can no longer agree.
        areEffectsAlwaysOn_ = areEffectsAlwaysOn_ && appSetting().getIsSoundEffect();
        ledger_.audit();
        for (const auto& [name, isShown] : kScreens) {
            if (isShown(game_)) journal_.screens.insert(name);
        }
        const auto language = morvek::MVLanguageHelper::getCurrentLanguage();
        journal_.languageChanges += std::exchange(language_, language) != language;

        const MVGameData* current = profile().getCurrentGame();
        const bool isLost = current && current->getIsGameOver();
        // Counts the frame in which the game turns lost, not each frame that it stays so. The
        // exchange runs only for a lost game; the line below covers the other case.
        journal_.losses += isLost && !std::exchange(wasLost_, isLost);
        wasLost_ = isLost;

        const StarLayer* board = game_.board();
        boardOpenFor_ = board && !board->getIsLock() ? boardOpenFor_ + frame : 0;
        // The splash counts as a way on because it passes by itself.
        const bool hasWayOn = (board && !board->getIsLock()) || present<SplashLayer>(game_) ||
                              !pressableItems(game_).empty() || hasTouchableNode(game_);
        stuckFor_ = hasWayOn ? 0 : stuckFor_ + frame;
        if (stuckFor_ > 45) {
            ADD_FAILURE() << "nothing to press for 45 s: " << describe() << lastDoings();
            // Keeps the same dead end from being reported again in each following frame. The next
            // way on sets the time back to 0.
            stuckFor_ = -1e9;
        }

        const int asked = game_.java.count("showVideoAd");
        if (asked > videosAsked_) {
            // Requests that started no video are refusals: if one more was asked and none shown, 1
            // - 0 = 1 is added; if it was shown, 1 - 1 = 0. This has to come before
            // videosAnswered_ moves on below.
            journal_.videos[std::ranges::find(kVideoOutcomes, VideoOutcome::Refused) -
                            std::begin(kVideoOutcomes)] +=
                (asked - videosAsked_) - (ads_.videosShown - videosAnswered_);
            videosAsked_ = asked;
        }
        // Should finishing a video run frames, this hook is entered again from within playVideo().
        // The flag keeps a second video from starting inside the first; it is taken up in a later
        // frame.
        if (ads_.videosShown > videosAnswered_ && !isPlayingVideo_) {
            videosAnswered_ = ads_.videosShown;
            playVideo();
        }
    }

    void playVideo() {
        isPlayingVideo_ = true;
        // Refusals come from refusesVideos; these are the videos that started.
        const VideoOutcome outcomes[] = {VideoOutcome::Completed, VideoOutcome::ClosedEarly,
                                         VideoOutcome::Failed, VideoOutcome::CompletedTwice,
                                         VideoOutcome::CompletedAfterDismissal};
        const VideoOutcome outcome = outcomes[random_() % std::size(outcomes)];
        ++journal_.videos[std::ranges::find(kVideoOutcomes, outcome) - std::begin(kVideoOutcomes)];
        note(format("%.2f: video ", game_.clock.seconds) + testing::PrintToString(outcome));
        // The allowance has to be there before the outcome is played, because the reward may
        // arrive and be audited before finishVideo() returns.
        if (isCompleted(outcome)) ledger_.videoCompleted();
        ads_.finishVideo(outcome);
        isPlayingVideo_ = false;
    }

    bool isAtRest() const {
        // Dialogs are asked first, since the menu or the board can still be there beneath one.
        if (hasDialog(game_)) return false;
        if (const auto* menu = game_.find<MainMenuLayer>()) return !menu->getIsShowingItems();
        const StarLayer* board = game_.board();
        return board && !board->getIsLock() && !game_.shows(kPropBanner);
    }

    /// The board as drawn is the board of the record, and the record is settled.
    void checkBoard() {
        const MVGameData& data = game_.data();
        bool isEmptyColumn = false;
        for (int column = 0; column < kBoardSide; ++column) {
            const bool hasFloor = data.starDataWithPos(column, 0);
            EXPECT_FALSE(isEmptyColumn && hasFloor) << "a column stands apart: " << describe();
            // After the first empty column no later one may hold a cat. Columns 0 to 5 filled and
            // 6 empty is fine, but a cat in column 7 then fails.
            isEmptyColumn = isEmptyColumn || !hasFloor;
            for (int row = 1; row < kBoardSide; ++row) {
                if (data.starDataWithPos(column, row)) {
                    // Looking one row down is enough: if each cat has one directly below it, the
                    // whole column stands on row 0.
                    EXPECT_TRUE(data.starDataWithPos(column, row - 1)) << "a cat floats: " << describe();
                }
            }
        }
        const std::vector<StarSprite*> tiles = game_.all<StarSprite>();
        // A selected cat may bounce in its cell, but not leave it.
        const float cell = (game_.cellPosition(1, 0) - game_.cellPosition(0, 0)).length();
        // The equal number and the lookup of each tile's cat below work together: the first finds
        // cats that are not drawn or tiles left behind, the second tiles whose cat the record no
        // longer has at that place.
        EXPECT_EQ(std::ssize(tiles), data.remainStarNumber()) << describe();
        for (const StarSprite* tile : tiles) {
            const StarData* cat = tile->getStarData();
            // Leaves checkBoard() at once, as the lines below read the cat's position.
            ASSERT_TRUE(cat);
            EXPECT_LT((tile->worldPosition() - game_.cellPosition(cat->getPosX(), cat->getPosY())).length(),
                      cell / 3)
                << "a cat is drawn away from its cell: " << describe();
            EXPECT_EQ(data.starDataWithPos(cat->getPosX(), cat->getPosY()), cat) << describe();
        }
    }

    /// Each prop taken was used, and at most one use per prop was free.
    void checkPropUses() {
        if (!areEffectsAlwaysOn_) return;
        for (const PropID id : kAllProps) {
            const int used = timesUsed(game_, id);
            // With two taken, two or three uses pass: one use fewer means that a prop vanished
            // without effect, and four that more than one came free.
            EXPECT_LE(ledger_.taken[id], used) << "prop " << id << " was taken without a use";
            EXPECT_LE(used - ledger_.taken[id], 1) << "prop " << id << " was used for nothing";
        }
    }

    /// Nodes and textures, counted whenever the player rests on the menu or the board.
    /// Nodes by kind, less the cats, which come and go with the moves; and the textures.
    struct Census {
        std::map<std::string, int> nodes;
        std::size_t nodeCount = 0;
        std::size_t textures = 0;
    };

    void sampleCounts(int scene) {
        Census census;
        const auto isOfACat = [](const Node* node) {
            // Looks at the node and all its ancestors, so effects and pictures attached to a cat
            // are left out together with it.
            for (; node; node = node->parent()) {
                if (dynamic_cast<const StarSprite*>(node)) return true;
            }
            return false;
        };
        for (const Node* node : game_.all<Node>()) {
            if (isOfACat(node)) continue;
            ++census.nodes[typeName(*node)];
            ++census.nodeCount;
        }
        census.textures = TextureCache::all().size();
        counts_[scene].push_back(std::move(census));
    }

    /// The least of the last third of the samples against the most of the first third.
    void checkCountsDoNotGrow() const {
        for (const std::vector<Census>& samples : counts_) {
            // Fewer than six samples would leave less than two in a third, too few to tell growth
            // from chance. Short lives therefore often pass without this check.
            if (samples.size() < 6) continue;
            // Ten samples give thirds of three: 0 to 2 are compared with 7 to 9, and the four in
            // the middle are not used.
            const std::size_t third = samples.size() / 3;
            const auto most = [&](auto count) {
                std::size_t found = 0;
                for (std::size_t sample = 0; sample < third; ++sample)
                    found = std::max(found, count(samples[sample]));
                return found;
            };
            const auto least = [&](auto count) {
                std::size_t found = SIZE_MAX;
                for (std::size_t sample = samples.size() - third; sample < samples.size(); ++sample)
                    found = std::min(found, count(samples[sample]));
                return found;
            };
            const auto nodes = [](const Census& census) { return census.nodeCount; };
            const auto textures = [](const Census& census) { return census.textures; };
            // Fails when even the lowest late sample lies more than 40 above the highest early
            // one. A single peak, such as an effect still fading, cannot do that, but steady
            // growth does.
            if (least(nodes) > most(nodes) + 40) {
                std::string grown;
                // For the report, the last sample is set against the first, kind by kind. A kind
                // that was not there at first counts from 0, and those that did not grow are left
                // out.
                for (const auto& [kind, count] : samples.back().nodes) {
                    const auto before = samples.front().nodes.find(kind);
                    const int was = before == samples.front().nodes.end() ? 0 : before->second;
                    if (count > was)
                        grown += ' ' + kind + ' ' + std::to_string(was) + "->" + std::to_string(count);
                }
                ADD_FAILURE() << "the nodes keep growing, from " << most(nodes) << " to " << least(nodes)
                              << ":" << grown;
            }
            EXPECT_LE(least(textures), most(textures) + 8) << "the textures keep growing";
        }
    }

    std::string onTop() const {
        std::string text;
        for (const auto& [name, isShown] : kScreens) {
            if (isShown(game_)) text += std::string(" [") + name + ']';
        }
        return text;
    }

    // Longer than onTop(), and meant for failures: it adds the buttons that can be pressed and, if
    // a game is going on, the whole board.
    std::string describe() const {
        std::string text = "on screen:";
        for (const auto& [name, isShown] : kScreens) {
            if (isShown(game_)) text += std::string(" [") + name + ']';
        }
        for (const MenuItem* item : pressableItems(game_)) text += ' ' + typeName(*item);
        if (game_.user().getCurrentGame()) text += "; " + summaryOf(game_.user());
        return text;
    }

    Game& game_;
    ScriptedAds& ads_;
    Journal& journal_;
    // Stands before the ledger, the skill and the use of props, as members are set up in this
    // order and the last two draw from it.
    std::mt19937 random_;
    Ledger ledger_;
    float frame_ = Stage::kFrame;
    double nextFrameChange_ = 0;
    double boardOpenFor_ = 0;
    double stuckFor_ = 0;
    // Starts at the game's clock. From 0, the first frame would count the whole date as time
    // played and end the run.
    double lastClock_ = game_.clock.seconds;
    /// Props are heard being used, so their uses are counted only while effects play.
    bool areEffectsAlwaysOn_ = true;
    int videosAnswered_ = 0;
    int videosAsked_ = 0;
    bool isPlayingVideo_ = false;
    // True at first, so that a life which starts on a game already lost does not count that loss a
    // second time.
    bool wasLost_ = true;
    // Drawn once for each life, so a life without props stays without them and can run into missed
    // stages.
    bool usesProps_ = random_() % 2;
    /// 0 poor, 1 random, 2 good.
    int skill_ = static_cast<int>(random_() % 3);
    morvek::MVLanguageType language_ = morvek::LanguageNotSet;
    // 0 for the menu, 1 for the board.
    std::vector<Census> counts_[2];
};

/// One process: starts on the save, plays, and leaves.
void live(const std::string& folder, unsigned seed, double seconds) {
    const std::string journalFile = folder + "soak-journal";
    Journal journal = Journal::read(journalFile);
    const engine::Size frames[] = {{480, 800}, {720, 1280}, {1080, 2340}, {1536, 2048}};
    // Mixing in the number of lives gives each life its own course, while the same seed repeats
    // the whole run: seed 1 with two lives behind it starts from 7921. Unsigned overflow just
    // wraps around.
    std::mt19937 random(seed * 7919 + static_cast<unsigned>(journal.lives));
    Game game({.on = {.frame = frames[random() % std::size(frames)],
                      .seed = static_cast<unsigned>(random()),
                      .date = journal.date,
                      .saveFolder = folder},
               .asSaved = true});
    // The first life has no earlier save, so it compares the profile with itself and passes. This
    // stands before the player's first move, which would change the profile.
    EXPECT_EQ(summaryOf(profile()), journal.save.empty() ? summaryOf(profile()) : journal.save)
        << "the game came back from the save otherwise";
    ScriptedAds ads(game);
    if (random() % 2) ads.showBanner();
    RandomPlayer player(game, ads, journal, static_cast<unsigned>(random()));
    EXPECT_TRUE(GameApplication::shared().didFinishLaunching());

    player.playFor(seconds);
    // One life in three ends without warning, on average.
    const bool withWarning = random() % 3 != 0;
    player.leaveForGood(withWarning);

    ++journal.lives;
    journal.highestStage = std::max(journal.highestStage, profile().getHighLevel());
    journal.date = game.clock.seconds + std::uniform_real_distribution(1.0, 3 * 3600.0)(random);
    // Read from the save and not from memory: after an end without warning the last moves may be
    // missing from it, and the next life can only come back to what was stored.
    journal.save = savedSummary();
    journal.write(journalFile);
}

TEST(RandomPlayer, PlaysOnWithoutBreakingAnything) {
    const double minutes = setting("ZUNDRA_SOAK_MINUTES", 30);
    const auto seed = static_cast<unsigned>(setting("ZUNDRA_SOAK_SEED", 1));
    const TemporaryFolder folder;
    std::mt19937 random(seed);
    Journal journal;
    while (journal.playedSeconds < minutes * 60 && !testing::Test::HasFailure()) {
        // Mostly short lives, and now and then a long one in which growth would show.
        const double life = std::min(minutes * 60 - journal.playedSeconds,
                                     random() % 4 ? std::uniform_real_distribution(60.0, 900.0)(random)
                                                  : std::uniform_real_distribution(900.0, 7200.0)(random));
        // A process of its own gives each life a fresh start for everything static, as a real
        // launch does. Its memory is lost at the end, which is why the journal is read back from
        // the file.
        inOwnProcess([&] { live(folder.path(), seed, life); });
        journal = Journal::read(folder.path() + "soak-journal");
        // No life has been completed, so the played time is still 0 and the loop would not come
        // closer to its end.
        if (journal.lives == 0) break;
    }

    std::string missing;
    for (const auto& [name, isShown] : kScreens) {
        // A screen that was never seen is printed but does not fail the test, since a short run
        // cannot be expected to reach them all.
        if (!journal.screens.contains(name)) missing += std::string(" [") + name + ']';
    }
    std::printf(
        "seed %u: %.2f hours of play in %d lives up to stage %d, %ld frames, %ld moves, %ld taps, %ld back "
        "keys, %ld "
        "backgrounds, %ld midnights, %ld languages, %ld banners, %ld attempts lost; videos",
        seed, journal.playedSeconds / 3600, journal.lives, journal.highestStage, journal.frames,
        journal.moves, journal.taps, journal.backKeys, journal.backgrounds, journal.midnights,
        journal.languageChanges, journal.banners, journal.losses);
    // Mixing std::cout with printf keeps the order of the text, because the two are synchronised
    // unless a program turns that off.
    for (std::size_t outcome = 0; outcome < std::size(kVideoOutcomes); ++outcome)
        std::cout << ' ' << kVideoOutcomes[outcome] << ' ' << journal.videos[outcome];
    std::printf("; never shown:%s\n", missing.empty() ? " none" : missing.c_str());
}

}  // namespace
