#pragma once

#include "ui/kit/extra/FlingGauge.h"
#include "ui/kit/extra/ScrollWindow.h"

namespace morvek {

class MVScrollPageLayer;

enum class MVScrollPageLayerStyle { None, Horizontal, Vertical };

class MVScrollPageLayerDelegate {
public:
    virtual ~MVScrollPageLayerDelegate() = default;

    virtual void scrollPageLayerDidBeginDrag(MVScrollPageLayer*) {}
    /// At the end of every touch, a tap included.
    virtual void scrollPageLayerDidEndDrag(MVScrollPageLayer*) {}
    virtual void scrollPageLayerWillMoveToPage(MVScrollPageLayer*, int /*page*/) {}
    virtual void scrollPageLayerDidMoveToPage(MVScrollPageLayer*, int /*page*/) {}
    virtual void scrollPageLayerDidScroll(MVScrollPageLayer*) {}
};

/// A row or column of equal pages, page 0 at the left or the bottom, that is swiped from page to page
/// and rests with one of them in the middle of the bound. Its content size is that of the bound.
class MVScrollPageLayer : public ScrollWindow {
public:
    static MVScrollPageLayer* create() { return engine::make<MVScrollPageLayer>(); }
    static MVScrollPageLayer* create(engine::Size bound) { return engine::make<MVScrollPageLayer>(bound); }
    static MVScrollPageLayer* create(engine::Size bound, engine::Size eachPage) {
        return engine::make<MVScrollPageLayer>(bound, eachPage);
    }
    static MVScrollPageLayer* create(engine::Size bound, engine::Size eachPage, int count) {
        return engine::make<MVScrollPageLayer>(bound, eachPage, count);
    }
    bool init() override;
    virtual bool init(engine::Size bound) { return init(bound, bound); }
    virtual bool init(engine::Size bound, engine::Size eachPage) { return init(bound, eachPage, 1); }
    virtual bool init(engine::Size bound, engine::Size eachPage, int count);

    MVScrollPageLayerStyle getStyle() const { return style; }
    void setStyle(MVScrollPageLayerStyle value);
    engine::Size getPageSize() const { return pageSize; }
    void setPageSize(engine::Size size);
    int getNumberOfPage() const { return numberOfPage; }
    void setNumberOfPage(int count);
    engine::Size getBoundSize() const { return viewSize(); }
    void setBoundSize(engine::Size size);
    void setContentSize(engine::Size size) override { setBoundSize(size); }

    /// The page that the layer rests on or is moving to. Indexes out of range are clamped.
    int getPage() const { return page; }
    void setPage(int index);
    void moveToPage(int index);
    void scrollToPage(int index, bool animated) { animated ? moveToPage(index) : setPage(index); }

    /// Where the container rests for a page, and the page that a position of it belongs to.
    engine::Vec2 positionForPage(int index) const;
    int pageForPosition(engine::Vec2 position) const;
    float minOffsetX() const;
    float minOffsetY() const;

    /// The share of the finger's move that the pages follow beyond the first and the last, 0 to 1.
    float getBouncesRate() const { return bouncesRate; }
    void setBouncesRate(float rate) { bouncesRate = std::clamp(rate, 0.f, 1.f); }
    bool getScrollEnabled() const { return isScrollEnabled; }
    void setScrollEnabled(bool enabled) { isScrollEnabled = enabled; }
    /// Confines touches to the bound. Neighbouring pages still show beside it, unless a subclass draws
    /// between beforeDraw and afterDraw.
    bool getClipToBounds() const { return clipToBounds; }
    void setClipToBounds(bool clips) { clipToBounds = clips; }
    MVScrollPageLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(MVScrollPageLayerDelegate* value) { delegate = value; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

protected:
    /// Drawn without the scissor: clipping to bounds only limits where touches are taken.
    void drawWithChildren(engine::Renderer& renderer, const engine::DrawState& state) override {
        Layer::drawWithChildren(renderer, state);  // NOLINT(bugprone-parent-virtual-call)
    }

private:
    /// The unit vector along which the pages lie; zero for a style without one.
    engine::Vec2 axis() const;
    float along(engine::Vec2 vector) const { return vector.x * axis().x + vector.y * axis().y; }
    float along(engine::Size size) const { return along(size.at({1, 1})); }
    /// Of the page or of the bound, whichever is shorter.
    float visibleExtent() const { return std::min(along(pageSize), along(viewSize())); }
    int clampedPage(int index) const { return std::max(std::min(index, numberOfPage - 1), 0); }
    float resisted(float delta) const;

    void layOut();
    void checkingScroll(float dt);
    void didMoveToPage(engine::Ref* index);
    void reportScroll();

    MVScrollPageLayerDelegate* delegate = nullptr;
    MVScrollPageLayerStyle style = MVScrollPageLayerStyle::Horizontal;
    int numberOfPage = 0;
    int page = 0;
    engine::Size pageSize;
    bool isScrollEnabled = true;
    bool isMoving = false;
    float bouncesRate = 0.5f;
    FlingGauge fling;
};

}  // namespace morvek
