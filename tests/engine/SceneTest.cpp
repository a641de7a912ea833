/*
 * Checks the order in which nodes receive touches and life-cycle calls, and what may change while
 * such a call is running. Probe nodes append short marks to a shared log, and a test compares the
 * whole log with an expected string, so a missing, extra or reordered call shows up. The fixture
 * owns both the log and the stage. Tests call take() to discard the marks of their setup before
 * the part they check.
 */
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/input/Menu.h"
#include "support/Stage.h"

#include <thread>

using namespace engine;

namespace {

/// Writes its name into a log for whatever happens to it.
struct Probe : Node {
    Probe(std::string& log, std::string name) : log(log), name(std::move(name)) {
        setTouchEnabled(true);
        setSwallowsTouches(false);
    }
    // The bare name is logged before the handler runs, so marks caused by the handler follow it.
    // Returning true claims the touch, which is what makes a later cancellation reach the probe.
    bool onTouchBegan(const Touch&) override {
        log += name;
        if (onTouch) onTouch();
        return true;
    }
    void onTouchCancelled(const Touch&) override { log += name + "x"; }
    void onEnter() override {
        Node::onEnter();
        log += name + "<";
    }
    void onEnterFinished() override {
        Node::onEnterFinished();
        log += name + "=";
    }
    void onExit() override {
        Node::onExit();
        log += name + ">";
    }

    std::string& log;
    std::string name;
    std::function<void()> onTouch;
};

struct SceneTest : testing::Test {
    Probe* probe(const char* name) { return makePooled<Probe>(log, name); }
    std::string take() { return std::exchange(log, {}); }

    // Declared before the stage and so destroyed after it: probes hold a reference to the log and
    // may still write to it while the stage is torn down.
    std::string log;
    Stage stage;
};

TEST_F(SceneTest, TouchesGoToWhatIsDrawnOnTopFirstUntilOneSwallows) {
    Probe* parent = stage.add(probe("p"));
    parent->addChild(probe("a"), 1);
    parent->addChild(probe("b"), -1);
    parent->addChild(probe("c"), 1);
    parent->addChild(probe("d"), 0);
    take();
    stage.tapAt({1, 1});
    // Drawing goes b (-1), the parent, d (0), a, then c, as equal orders keep the order of adding.
    // Touches run through that list backwards.
    EXPECT_EQ(take(), "cadpb");

    parent->setSwallowsTouches(true);
    // The children are sorted as b, d, a, c, so index 1 is d. Raised to 1 it goes behind its
    // equals and is touched first; the parent then swallows the touch before b.
    parent->children()[1]->setZOrder(1);
    stage.tapAt({1, 1});
    EXPECT_EQ(take(), "dcap");
}

TEST_F(SceneTest, ATouchHandlerMayChangeTheTreeAndTheScene) {
    stage.add(probe("a"));
    Probe* doomed = stage.add(probe("b"));
    Probe* top = stage.add(probe("c"));
    // The handler removes its own node and goes on using its captures, so node and handler must
    // survive until it returns. The removed b gets no touch, and the new n waits for the next tap.
    top->onTouch = [&] {
        doomed->removeFromParent();
        top->removeFromParent();
        stage.add(probe("n"))->onTouch = [&] { Director::shared().replaceScene(Scene::create()); };
    };
    take();
    stage.tapAt({1, 1});
    EXPECT_EQ(take(), "cb>c>n<n=a");
    stage.tapAt({1, 1});
    // Replacing the scene cancels n's touch and ends delivery, so a leaves without having been
    // touched.
    EXPECT_EQ(take(), "nnxa>n>");
}

TEST_F(SceneTest, AFadeOverlapsTheScenesAndTakesNoInput) {
    stage.add(probe("a"));
    stage.press({1, 1});
    take();
    Director::shared().replaceScene(Scene::create(probe("b")), 0.5f);
    stage.step();
    stage.scene()->addChild(probe("c"));
    stage.tapAt({1, 1});
    stage.wait(0.4f);
    // The fade cancels the held touch at once and the tap reaches nobody. Both scenes are entered,
    // but b and c get their "=" only after the old scene has left.
    EXPECT_EQ(take(), "axb<c<");
    stage.wait(0.1f);
    EXPECT_EQ(take(), "a>b=c=");
}

TEST_F(SceneTest, TimeInTheBackgroundIsNotPlayed) {
    float played = 0;
    stage.scene()->schedule("count", 0, [&](float seconds) { played += seconds; });
    Director::shared().stopFrames();
    stage.step(100);
    Director::shared().startFrames();
    // The first step after resuming counts as one ordinary frame, not as the 100 seconds passed
    // in.
    stage.step(100);
    EXPECT_EQ(played, Stage::kFrame);
}

TEST_F(SceneTest, ALayerIsPlacedByItsCornerAndPivotsAboutItsCentre) {
    Layer* layer = stage.add(Layer::create());
    layer->setPosition({10, 20});
    layer->setScale(0.5f);
    // The layer measures 480 by 800 and shrinks about its centre at (250, 420), so the half-size
    // box starts at (250 - 120, 420 - 200).
    EXPECT_EQ(layer->boundingBox(), (Rect{{130, 220}, {240, 400}}));
    layer->setIgnoresAnchorForPosition(false);
    EXPECT_EQ(layer->toWorld(layer->center()), (Vec2{10, 20}));
}

TEST_F(SceneTest, AMenuActivatesOnlyAPressThatEndsOnAnItemWhileEnabled) {
    Menu* menu = stage.add(Menu::create());
    const auto face = [] {
        return MenuItemSprite::create(ColorLayer::create(kWhite, kOpaque, {40, 40}), nullptr, nullptr, {});
    };
    auto* toggle = menu->place(MenuItemToggle::create({face(), face()}, [&] { log += "!"; }), {100, 100});

    stage.press({100, 100});
    // A second finger on the item must not activate it while the first is held, nor may the first
    // once it has been dragged away.
    stage.press({100, 100}, 1);
    stage.release({100, 100}, 1);
    stage.drag({300, 300});
    stage.release({300, 300});

    stage.press({100, 100});
    menu->setEnabled(false);
    stage.release({100, 100});
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(take(), "");

    menu->setEnabled(true);
    stage.tap(toggle);
    EXPECT_EQ(take(), "!");
    EXPECT_EQ(toggle->selectedIndex(), 1);
}

TEST_F(SceneTest, ObserversMayComeAndGoDuringAPost) {
    RefPtr<Node> nodes[] = {makeOwned<Node>(), makeOwned<Node>(), makeOwned<Node>()};
    nodes[0]->observe("news", [&] {
        // The handler drops its own registration and still logs afterwards, so the running
        // callback must outlive its removal. The observer of the destroyed node is skipped, and
        // the one added here first hears the next post.
        nodes[0]->stopObserving();
        nodes[1] = nullptr;
        nodes[2]->observe("news", [&] { log += "late"; });
        log += "first";
    });
    nodes[1]->observe("news", [&] { log += "dead"; });
    Notifications::post("news");
    EXPECT_EQ(take(), "first");
    Notifications::post("news");
    EXPECT_EQ(take(), "late");
}

TEST_F(SceneTest, WorkFromAnotherThreadWaitsForTheNextFrame) {
    // Joining first proves that the work was queued and not merely slow, and keeps the two threads
    // from touching the log together.
    std::thread([&] { MainThread::run([&] { log += MainThread::isCurrent() ? "main" : "other"; }); }).join();
    EXPECT_EQ(take(), "");
    stage.step();
    EXPECT_EQ(take(), "main");
}

}  // namespace
