#include "ui/kit/extra/MVMenu.h"

#include <span>

#include "engine/core/Text.h"

using namespace engine;

namespace morvek {
namespace {

/// A row or a column of a grid. Grids are measured in whole points.
struct GridLine {
    std::span<const RefPtr<Node>> items;
    int places;

    /// Only full lines count when the grid is centred.
    bool isFull() const { return std::ssize(items) == places; }

    int largest(float (Node::*extent)() const) const {
        int most = 0;
        for (const Node* item : items) most = std::max(most, static_cast<int>((item->*extent)()));
        return most;
    }
};

std::vector<GridLine> gridLines(std::span<const RefPtr<Node>> items, const std::vector<int>& counts) {
    std::vector<GridLine> lines;
    for (const int count : counts) {
        if (count < 1 || items.empty()) break;
        lines.push_back({items.first(std::min<std::size_t>(count, items.size())), count});
        items = items.subspan(lines.back().items.size());
    }
    return lines;
}

float wholeHalf(int points) { return std::trunc(static_cast<float>(points) / 2); }

}  // namespace

bool MVMenu::initWithArray(const std::vector<MenuItem*>& items) {
    setPosition(center());
    int z = 0;
    for (MenuItem* item : items) addChild(item, z++);
    updateTouchListener(true);
    return true;
}

void MVMenu::updateTouchListener(bool swallow) {
    setTouchEnabled(true);
    setSwallowsTouches(swallow);
}

void MVMenu::alignItemsHorizontallyWithPadding(float padding) {
    float total = -padding;
    for (const Node* item : children()) total += item->scaledSize().width + padding;

    float left = -total / 2;
    for (Node* item : children()) {
        item->setPosition({left + item->scaledSize().width / 2, 0});
        left += item->scaledSize().width + padding;
    }
}

void MVMenu::alignItemsInColumnsWithArray(const std::vector<int>& counts) {
    constexpr int kGap = 5;
    const std::vector<GridLine> rows = gridLines(children(), counts);
    int total = -kGap;
    for (const GridLine& row : rows) total += row.isFull() ? row.largest(&Node::height) + kGap : 0;

    float top = wholeHalf(total);
    for (const GridLine& row : rows) {
        const float pitch = width() / (static_cast<float>(row.places) + 1);
        float x = -width() / 2;
        for (Node* item : row.items) item->setPosition({x += pitch, top - item->height() / 2});
        top -= static_cast<float>(row.largest(&Node::height) + kGap);
    }
}

void MVMenu::alignItemsInRowsWithArray(const std::vector<int>& counts) {
    constexpr int kNarrowGap = 5;
    constexpr int kWideGap = 10;
    const std::vector<GridLine> columns = gridLines(children(), counts);
    int total = -kWideGap;
    for (const GridLine& column : columns)
        total += column.isFull() ? column.largest(&Node::width) + kWideGap : 0;

    float left = -wholeHalf(total);
    for (const GridLine& column : columns) {
        const int columnWidth = column.largest(&Node::width);
        float y = -kNarrowGap;
        for (const Node* item : column.items) y += std::trunc(item->height() + kNarrowGap);
        for (Node* item : column.items) {
            item->setPosition({left + wholeHalf(columnWidth), y - height() / 2});
            y -= item->height() + kWideGap;
        }
        left += static_cast<float>(columnWidth + kNarrowGap);
    }
}

std::string MVMenu::getDescription() const { return format("<Menu | Tag = %d>", tag()); }

}  // namespace morvek
