// Saves that decode but hold nonsense, taken through the real screens.

#include <regex>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "foundation/AppConfig.h"
#include "foundation/coding/MVEncryptRC4.h"
#include "menus/records/HistoryRecordLayer.h"
#include "play/GameLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "rewards/wheel/LuckySpinLayer.h"
#include "support/Game.h"

using namespace engine;
using namespace morvek;

namespace {

/// A replacement in the save's JSON.
struct Damage {
    // Shown with each failure through SCOPED_TRACE, so a broken check tells which damage caused
    // it.
    const char* name;
    std::string pattern;
    std::string replacement;
};

// Group 1 keeps the key with its quotes and colon, and the number after it is what gets replaced.
// The lookahead spares keys that begin with starValue, pos or PropID, so the cats and the kinds of
// props stay readable. The replacements write the group as $01 because a two-digit group number
// ends there: "$010" is group 1 followed by a 0, and "$011e300" is group 1 followed by 1e300.
const std::string kNumberOutsideCats = R"re(("(?!starValue|pos|PropID)\w+":)-?[0-9.]+)re";

const Damage kDamages[] = {
    {"Zeros", kNumberOutsideCats, "$010"},
    {"HugeNumbers", kNumberOutsideCats, "$011e300"},
    {"NegativeNumbers", kNumberOutsideCats, "$01-1e300"},
    {"NoProps", R"("PropID")", R"("Lost")"},
    {"NoCats", R"("starValue":\d)", R"("starValue":9)"},
    {"CatsInTheAir", R"("posY":0)", R"("posY":7)"},
};

// Writes a good save, then decrypts its JSON, applies the replacement and encrypts it again with
// the same key. The file therefore still decodes, and the nonsense reaches the code that reads the
// values.
void saveWith(const Damage& damage, const std::string& folder) {
    Game game({.on = {.saveFolder = folder}, .gold = 50, .stage = 8, .score = 900, .board = kOneMoveLeft});
    game.user().saveHistoryRecordData();
    // The game is filed first and then replaced by one made from its data and marked as not over.
    // The save so holds a record for the history screen and a game for the Continue button.
    game.user().setCurrentGame(MVGameData::createWithData(&game.data()));
    game.data().setIsGameOver(false);
    ASSERT_TRUE(DataSource::saveDataSource());

    const std::string file = folder + "userdata.bin";
    const std::string key = AppConfig::text(kArchiveCipherKey);
    const RefPtr<Dictionary> container = PropertyList::readDictionary(file);
    auto* content = container->get<String>("kMVKeyedArchiverKey");
    const std::string sound = *MVEncryptRC4::decrypt(content->text(), key);
    const std::string damaged = std::regex_replace(sound, std::regex(damage.pattern), damage.replacement);
    // A pattern that matches nothing would leave the save whole, and the tour would then pass
    // without testing any damage.
    ASSERT_NE(damaged, sound);
    content->setText(*MVEncryptRC4::encrypt(damaged, key));
    PropertyList::write(*container, file);
}

// Must start on the main menu, and waits until the menu is back so that the next button can be
// found.
template <class Screen>
void visit(Game& game, const std::string& button) {
    game.tap(button);
    game.wait(3);
    EXPECT_TRUE(game.find<Screen>()) << button;
    game.back();
    game.waitUntil([&] { return !game.find<Screen>(); });
    game.waitForMainMenu();
}

void tour(Game& game) {
    game.launch();
    // A save that fails to load leaves a fresh profile, on which the rest of the tour would prove
    // nothing about the damage.
    ASSERT_TRUE(game.user().getDidGuideMysteryBox()) << "the save was not loaded";
    EXPECT_GE(game.gold(), 0);
    EXPECT_GE(game.user().getPropCountNumber(PropBombs), 0);
    visit<StoreAlertLayer>(game, "CommonResource/goldAdd.png");
    visit<LuckySpinLayer>(game, "MainMenu/luckySpinCircle.png");
    visit<HistoryRecordLayer>(game, "MainMenu/myRecord");

    game.tap("MainMenu/Continue");
    game.waitUntil([&] { return game.board(); });
    const auto hasEnded = [&] { return game.find<AlertLayer>() || game.find<GameSuccessLayer>(); };
    // A second for each cell that a blind player tries.
    for (int second = 0; second < 100 && !hasEnded(); ++second) {
        game.wait(1);
        // The second coordinate runs from 0 to kBoardSide - 1 and starts over, so the same line of
        // cells is tried again after the board has changed.
        game.removeGroup(0, second % kBoardSide);
    }
    EXPECT_TRUE(hasEnded());
    EXPECT_TRUE(DataSource::saveDataSource());
}

TEST(DamagedSaves, LeaveEveryScreenUsableAndTheGamePlayable) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        const TemporaryFolder folder;
        // Writing and touring run in separate processes, so the second gets the game from the file
        // and not from objects left in memory. The folder outlives both.
        inOwnProcess([&] { saveWith(damage, folder.path()); });
        inOwnProcess([&] {
            Game game({.on = {.saveFolder = folder.path()}, .asSaved = true});
            // The sheets of digits have no minus sign.
            EXPECT_THAT(game.missingDuring([&] { tour(game); }), testing::Each(testing::HasSubstr("-.png")));
        });
    }
}

}  // namespace
