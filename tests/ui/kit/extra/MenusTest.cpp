/*
 * Checks how menus choose the item under a finger, share touches with a scroll layer and lay out
 * their items. Buttons add their letter to one string when they fire, so its content shows which
 * fired and in what order. The tests send presses, drags and releases through the stage and then
 * read that string and the scroll offset. Item positions count from the menu's own position, which
 * is why an item at (0, 0) is hit in the middle of the stage.
 */
#include "support/Swipe.h"
#include "ui/kit/extra/MVIgnoreMoveMenu.h"
#include "ui/kit/extra/MVScrollLayer.h"
#include "ui/kit/extra/MVScrollLayerTest.h"

using namespace engine;
using namespace morvek;

namespace {

struct KitMenu : testing::Test {
    /// A button 60 by 40 that notes its name.
    MenuItem* item(char name, Vec2 position = {}) {
        auto* button = make<MenuItem>();
        button->setContentSize({60, 40});
        button->setPosition(position);
        button->setCallback([this, name] { activated += name; });
        return button;
    }

    static constexpr Vec2 kMiddle{240, 400};
    Stage stage;
    std::string activated;
};

TEST_F(KitMenu, APressFollowsTheFingerAndIsSwallowedOnlyOnRequest) {
    MVScrollLayer* below = stage.add(MVScrollLayer::create({480, 800}, {2000, 800}));
    MenuItem* first = item('a');
    // The null pointer ends the argument list, so the item after it never joins the menu and the
    // tap at x 340 fires nothing.
    MVMenu* menu =
        stage.add(MVMenu::create(first, item('b'), item('c', {-100, 0}), nullptr, item('d', {100, 0})));
    stage.tapAt(kMiddle);
    stage.tapAt({340, 400});

    stage.press(kMiddle);
    EXPECT_TRUE(first->isSelected());
    stage.drag({140, 400});
    EXPECT_FALSE(first->isSelected());
    stage.release({140, 400});
    EXPECT_EQ(activated, "ac");
    EXPECT_THAT(below->getContentOffset(), IsAt(0, 0));

    menu->updateTouchListener(false);
    // The finger ends at x 220, still on the first item, which reaches from 210 to 270. The item
    // fires and the layer below scrolls as well, because the touch is no longer swallowed.
    flick(stage, kMiddle, {-20, 0});
    EXPECT_EQ(activated, "aca");
    EXPECT_THAT(below->getContentOffset(), IsAt(-20, 0));
}

TEST_F(KitMenu, LaysItemsOutInLinesAndGridsWhateverTheCounts) {
    // An item that a layout does not reach keeps this position, which none of the layouts would
    // give it.
    constexpr Vec2 kUnmoved{7, 7};
    // Items are 60 by 40 with gaps of 5, hence steps of 65 across and 45 down. In column layouts a
    // row of n items divides the width of 480 into n + 1 parts: two items stand at -240 + 160 =
    // -80 and at 80, and the first of three places is at -240 + 120 = -120. A zero ends the list
    // of counts, so 1, 0, 2 places one item.
    const std::pair<std::function<void(MVMenu&)>, std::vector<Vec2>> layouts[] = {
        {[](MVMenu& menu) { menu.alignItemsVertically(); }, {{0, 45}, {0, 0}, {0, -45}}},
        {[](MVMenu& menu) { menu.alignItemsHorizontally(); }, {{-65, 0}, {0, 0}, {65, 0}}},
        {[](MVMenu& menu) { menu.alignItemsInColumns(2, 1, 0); }, {{-80, 22}, {80, 22}, {0, -23}}},
        {[](MVMenu& menu) { menu.alignItemsInRows(2, 1, 0); }, {{-35, -315}, {-35, -365}, {30, -360}}},
        // More places than items, fewer, and none.
        {[](MVMenu& menu) { menu.alignItemsInColumns(2, 3, 4, 0); }, {{-80, 0}, {80, 0}, {-120, -45}}},
        {[](MVMenu& menu) { menu.alignItemsInRows(2, 3, 4, 0); }, {{0, -315}, {0, -365}, {65, -360}}},
        {[](MVMenu& menu) { menu.alignItemsInColumns(1, 0, 2); }, {{0, 0}, kUnmoved, kUnmoved}},
        {[](MVMenu& menu) { menu.alignItemsInRowsWithArray({1}); }, {{0, -360}, kUnmoved, kUnmoved}},
        {[](MVMenu& menu) { menu.alignItemsInColumnsWithArray({}); }, {kUnmoved, kUnmoved, kUnmoved}},
        {[](MVMenu& menu) {
             menu.alignItemsInRowsWithArray({0, 3});
         },
         {kUnmoved, kUnmoved, kUnmoved}}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(&layout - layouts);
        MVMenu* menu =
            MVMenu::createWithArray({item('a', kUnmoved), item('b', kUnmoved), item('c', kUnmoved)});
        layout.first(*menu);
        for (int i = 0; i < 3; ++i)
            EXPECT_THAT(menu->children()[i]->position(), IsAt(layout.second[i].x, layout.second[i].y));
    }
}

TEST_F(KitMenu, InAScrollLayerADragCancelsThePressAndScrolls) {
    MVScrollLayer* layer = stage.add(MVScrollLayer::create({480, 800}, {2000, 800}));
    layer->addChild(MVIgnoreMoveMenu::create(item('a'), item('b', {0, 50}), nullptr));
    flick(stage, kMiddle, {0, 10});
    // Ten points of movement still count as a tap and 10.5 do not. The third flick ends on the
    // other item and must not fire that one either.
    flick(stage, kMiddle, {0, 10.5f});
    flick(stage, kMiddle, {0, 50});
    EXPECT_EQ(activated, "a");

    pull(stage, kMiddle, {-15, 0}, 2);
    EXPECT_THAT(layer->getContentOffset(), IsAt(-30, 0));
    stage.drag(kMiddle);
    stage.release(kMiddle);
    EXPECT_EQ(activated, "a") << "coming back does not revive the press";
}

TEST_F(KitMenu, ClippedItRefusesThePartOfAnItemOutsideTheWindow) {
    for (Node* window :
         std::initializer_list<Node*>{MVScrollLayer::create({200, 200}), MVScrollLayerTest::create()}) {
        stage.scene()->place(window, {100, 100}, 0, anchors::kBottomLeft);
        // The menu sits at (340, 240) on the stage and its item is centred on (300, 200), right on
        // the window's edge at x 300. So x 290 lies inside the window and 310 outside, both on the
        // item.
        auto* menu = window->place(MVIgnoreMoveMenu::createWithItem(item('a', {-40, -40})), {240, 140});
        activated.clear();
        stage.press({310, 200});
        stage.release({310, 200});
        EXPECT_EQ(activated, "a");

        menu->setClipToBounds(true);
        for (const Vec2 point : {Vec2{310, 200}, {290, 200}}) {
            stage.press(point);
            stage.release(point);
        }
        EXPECT_EQ(activated, "aa");
        window->removeFromParent();
    }
}

}  // namespace
