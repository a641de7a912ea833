#include "ui/kit/extra/MVScrollPageLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Values.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace morvek {
namespace {

constexpr int kPageMoveTag = 10;
constexpr const char* kReportTimer = "checkingScroll";

/// A release at this many points a second turns one page further.
constexpr float kTurningSpeed = 350;

}  // namespace

bool MVScrollPageLayer::init() { return init(windowSize()); }

bool MVScrollPageLayer::init(Size bound, Size eachPage, int count) {
    Layer::setContentSize(withSomeArea(bound));
    pageSize = eachPage;
    container = Node::create();
    addChild(container);
    setNumberOfPage(count);
    setTouchEnabled(true);
    return true;
}

void MVScrollPageLayer::setStyle(MVScrollPageLayerStyle value) {
    style = value;
    layOut();
}

void MVScrollPageLayer::setPageSize(Size size) {
    pageSize = size;
    layOut();
}

void MVScrollPageLayer::setNumberOfPage(int count) {
    numberOfPage = std::max(count, 0);
    page = clampedPage(page);
    layOut();
}

void MVScrollPageLayer::setBoundSize(Size size) {
    Layer::setContentSize(withSomeArea(size));
    layOut();
}

void MVScrollPageLayer::layOut() {
    const auto count = static_cast<float>(numberOfPage);
    if (style == MVScrollPageLayerStyle::Horizontal)
        container->setContentSize({pageSize.width * count, pageSize.height});
    if (style == MVScrollPageLayerStyle::Vertical)
        container->setContentSize({pageSize.width, pageSize.height * count});
    if (!isMoving) setPage(page);
}

// Where the pages lie

Vec2 MVScrollPageLayer::axis() const {
    switch (style) {
        case MVScrollPageLayerStyle::Horizontal: return {1, 0};
        case MVScrollPageLayerStyle::Vertical: return {0, 1};
        default: return {};
    }
}

Vec2 MVScrollPageLayer::positionForPage(int index) const {
    const float first = along(viewSize().center() - pageSize.center());
    return axis() * (first - along(pageSize) * static_cast<float>(clampedPage(index)));
}

int MVScrollPageLayer::pageForPosition(Vec2 position) const {
    const float extent = along(pageSize);
    if (numberOfPage == 0 || extent <= 0) return 0;
    if (along(position) <= along(positionForPage(numberOfPage - 1))) return numberOfPage - 1;
    const float pastFirstTurn = along(positionForPage(0)) - visibleExtent() / 2 - along(position);
    return pastFirstTurn < 0 ? 0 : static_cast<int>(pastFirstTurn / extent) + 1;
}

float MVScrollPageLayer::minOffsetX() const {
    return style == MVScrollPageLayerStyle::Horizontal ? positionForPage(numberOfPage - 1).x
                                                       : (viewSize().width - pageSize.width) / 2;
}

float MVScrollPageLayer::minOffsetY() const {
    return style == MVScrollPageLayerStyle::Vertical ? positionForPage(numberOfPage - 1).y
                                                     : (viewSize().height - pageSize.height) / 2;
}

// Going to a page. Moves add up, so one that is under way stops first: the rest of it would carry the
// container off the new page.

void MVScrollPageLayer::setPage(int index) {
    container->stopAction(kPageMoveTag);
    page = clampedPage(index);
    container->setPosition(positionForPage(page));
    reportScroll();
}

void MVScrollPageLayer::moveToPage(int index) {
    const int target = clampedPage(index);
    if (delegate) delegate->scrollPageLayerWillMoveToPage(this, target);
    container->stopAction(kPageMoveTag);
    container->run(sequence({ease(easing::exponentialOut, moveTo(0.7f, positionForPage(target))),
                             call([this, target] { didMoveToPage(Integer::create(target)); })}),
                   kPageMoveTag);
    page = target;
    if (delegate) schedule(kReportTimer, 1.f / 30, [this](float dt) { checkingScroll(dt); });
}

void MVScrollPageLayer::checkingScroll(float /*dt*/) {
    if (container->actionByTag(kPageMoveTag)) {
        reportScroll();
    } else {
        unschedule(kReportTimer);
    }
}

void MVScrollPageLayer::didMoveToPage(Ref* index) {
    const auto* number = dynamic_cast<Integer*>(index);
    if (number && delegate) delegate->scrollPageLayerDidMoveToPage(this, number->value());
}

void MVScrollPageLayer::reportScroll() {
    if (delegate) delegate->scrollPageLayerDidScroll(this);
}

// Touches

bool MVScrollPageLayer::onTouchBegan(const Touch& touch) {
    if (!isScrollEnabled || !reaches(touch)) return false;
    fling.touchDown();
    isMoving = false;
    return true;
}

void MVScrollPageLayer::onTouchMoved(const Touch& touch) {
    if (!isScrollEnabled || numberOfPage == 0) return;
    if (!std::exchange(isMoving, true) && delegate) delegate->scrollPageLayerDidBeginDrag(this);

    const Vec2 delta = axis() * resisted(along(touch.location - touch.previousLocation));
    container->setPosition(container->position() + delta);
    fling.moved(delta);
    reportScroll();
}

float MVScrollPageLayer::resisted(float delta) const {
    const float wanted = along(container->position()) + delta;
    const float overshoot =
        delta > 0 ? wanted - along(positionForPage(0)) : along(Vec2{minOffsetX(), minOffsetY()}) - wanted;
    if (overshoot <= 0) return delta;
    const float extent = visibleExtent();
    if (overshoot > extent * bouncesRate) return 0;
    return delta * std::min((extent - overshoot) / extent, bouncesRate);
}

void MVScrollPageLayer::onTouchEnded(const Touch&) {
    isMoving = false;
    const float velocity = along(fling.velocity());
    if (delegate) delegate->scrollPageLayerDidEndDrag(this);

    int target = pageForPosition(container->position());
    const float fromRest = along(container->position() - positionForPage(target));
    container->stopAllActions();
    unschedule(kReportTimer);
    if (fromRest < 0 && velocity <= -kTurningSpeed) ++target;
    if (fromRest > 0 && velocity >= kTurningSpeed) --target;
    moveToPage(target);
}

}  // namespace morvek
