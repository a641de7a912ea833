/*
 * Checks where a store cell puts its coins, its count and its badge. Cell builds the node for one
 * slot and period and turns positions into art pixels measured from the top left, so the expected
 * numbers do not depend on the screen's scale. Slot 0 carries the best badge, slot 1 the hot
 * badge, and slots 2 to 4 are bars without one. A Stage comes first, then loadStoreArt(), then the
 * cells.
 */
#include "rewards/store/StoreCellNode.h"

#include "foundation/resolution/Art.h"
#include "rewards/store/StoreArt.h"
#include "support/Stage.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

/// The cell of a slot in a period, and where it put its parts, in art pixels from its top left.
struct Cell {
    Cell(Stage& stage, int slot, bool isNormal) {
        const bool isSale = !isNormal;
        // Nothing is bought here, so the purchase callback is empty.
        node = stage.add(StoreCellNode::create(
            slot, isNormal, [](int) {}, CoinPackCatalogue::sharedCatalogue()->packFor(slot, isSale)));
    }
    Vec2 fromTop(const Node* part) const {
        // Node positions count upwards from the bottom, hence the subtraction. With art(1) at 0.5,
        // a height of 100 and a y of 40 the result is 120.
        return {part->x() / art(1), (node->height() - part->y()) / art(1)};
    }
    Vec2 coins() const { return fromTop(node->getFishSprite()); }
    Vec2 count() const { return fromTop(node->getFishNumLabel()); }
    Vec2 badge() const { return fromTop(node->getHotSprite()); }
    std::string badgeName(const Stage& stage) const {
        for (const char* name : {"StoreText/best.png", "StoreText/bestNormal.png", "StoreText/hot.png"}) {
            // Several cells share the stage and may show the same picture, so the sprite itself is
            // compared, not just its name. A cell without a badge yields an empty string.
            for (const Sprite* shown : stage.sprites(name))
                if (shown == node->getHotSprite()) return name;
        }
        return "";
    }

    StoreCellNode* node;
};

void loadStoreArt() {
    loadSheet(kCommonSheet);
    loadSheet("MainMenu/Store/Store");
    loadSheet(kPriceSheet);
    // This sheet depends on the language, so the stage must have set it before.
    loadSheet(languageSheet("MainMenu/Store/StoreText"));
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST(StoreCell, PlacesCoinsCountAndBadgeByPeriod) {
    Stage stage;
    loadStoreArt();
    for (const bool isNormal : {true, false}) {
        SCOPED_TRACE(isNormal ? "normal" : "sale");
        const Cell best(stage, 0, isNormal);
        const float middle = best.node->width() / 2 / art(1);
        // The normal period centres the coins, while the sale uses a fixed 150.
        expectNear(best.coins(), {isNormal ? middle : 150, 123});
        expectNear(best.count(), {160, 150});
        EXPECT_EQ(best.badgeName(stage), isNormal ? "StoreText/bestNormal.png" : "StoreText/best.png");
        expectNear(best.badge(), {50, 44});

        const Cell hot(stage, 1, isNormal);
        expectNear(hot.coins(), {hot.node->width() / 2 / art(1), 123});
        expectNear(hot.count(), {193, 146});
        EXPECT_EQ(hot.badgeName(stage), "StoreText/hot.png");

        for (int slot = 2; slot < 5; ++slot) {
            const Cell bar(stage, slot, isNormal);
            expectNear(bar.coins(), {61, 56});
            // In a sale the bar's count sits 60 pixels further left.
            expectNear(bar.count(), {isNormal ? 236.f : 176.f, 64});
            EXPECT_FALSE(bar.node->getHotSprite());
        }
    }
}

TEST(StoreCell, PutsTheSaleBadgeWhereEachLanguageLeavesRoom) {
    const std::pair<MVLanguageType, Vec2> places[] = {
        {LanguageEnglish, {50, 44}},    {LanguageChinese, {50, 44}}, {LanguageRussian, {40, 38}},
        {LanguageVietnamese, {45, 52}}, {LanguageThai, {50, 42}},    {LanguagePortuguese, {46, 36}},
        {LanguageIndonesian, {50, 52}},
    };
    for (const auto& [each, eachPlace] : places) {
        // Plain copies are made because not every compiler lets a lambda capture structured
        // bindings.
        const MVLanguageType language = each;
        const auto place = eachPlace;
        SCOPED_TRACE(language);
        // Each language runs in its own process, so sheets loaded for one cannot serve the next.
        inOwnProcess([&] {
            Stage stage({.language = language});
            loadStoreArt();
            expectNear(Cell(stage, 0, false).badge(), place);
            // Only the sale badge moves with the language; the normal one keeps its place.
            expectNear(Cell(stage, 0, true).badge(), {50, 44});
        });
    }
}

}  // namespace
