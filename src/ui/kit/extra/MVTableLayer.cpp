/*
 * Turns the data source's rows into cells for the part of the container in view. A reload measures
 * the rows, sizes the container and asks for all visible cells; a scroll keeps those still in
 * view, asks for the missing ones and queues those that left. Rows are measured down from the top
 * while node positions grow upwards, so conversions go through the container's height. A claimed
 * touch lights the cell under it until it moves or ends.
 */
#include "ui/kit/extra/MVTableLayer.h"

using namespace engine;

namespace morvek {

bool MVTableLayer::init(Size view, MVTableLayerDataSource* source) {
    if (!MVScrollLayer::init(view, view)) return false;
    setStyle(MVScrollLayerStyle::Vertical);
    setClipToBounds(true);
    tableDataSource = source;
    return true;
}

void MVTableLayer::onEnter() {
    MVScrollLayer::onEnter();
    reloadData();
}

void MVTableLayer::setRowHeight(float height) {
    // getVisibleCellRowsInfo divides by the row height, so it has to stay above zero.
    rowHeight = height > 0 ? height : 1;
    if (parent()) reloadData();
}

// The rows

void MVTableLayer::reloadData() {
    const bool wasEmpty = numberOfRows == 0;
    numberOfRows = tableDataSource ? std::max(tableDataSource->tableLayerNumberOfRows(this), 0) : 0;

    // One point taller than the view at least, so that a short list still gives under the finger.
    const Size bound = getBoundSize();
    container->setContentSize({bound.width, std::max(measureRows(), bound.height + 1)});
    const float topOffset = bound.height - container->height();
    // With a view of 400 and content of 1000, y is -600 at the top of the list and 0 at the
    // bottom. The first fill starts at the top; later ones keep y unless shorter content would
    // leave a gap above row 0.
    if (wasEmpty || container->y() < topOffset) container->setPosition({0, topOffset});
    refreshVisibleCells(true);
}

float MVTableLayer::measureRows() {
    rowPosInfos.clear();
    // Without a data source the count is 0, and testing it first keeps the null pointer from being
    // called.
    if (numberOfRows == 0 || tableDataSource->tableLayerHeightForRow(this, 0) < 0)
        return rowHeight * static_cast<float>(numberOfRows);

    float start = 0;
    for (int row = 0; row < numberOfRows; ++row) {
        const float end = start + tableDataSource->tableLayerHeightForRow(this, row);
        // The exchange yields the old start and moves it on to this row's end: heights 30 and 50
        // give 0 to 30 and 30 to 80.
        rowPosInfos.push_back(makeOwned<MVTableCellRowPosInfo>(std::exchange(start, end), end, row));
    }
    return start;
}

MVTableLayer::RowInfos MVTableLayer::getVisibleCellRowsInfo() const {
    // Content of 1000 with y at -500 in a view of 400 shows the stretch from 100 to 500.
    const float viewBottom = container->height() + container->y();
    const float viewTop = viewBottom - getBoundSize().height;

    RowInfos visible;
    if (rowPosInfos.empty()) {
        const auto startOf = [this](int row) { return rowHeight * static_cast<float>(row); };
        // A view top of 100 over rows of 44 gives 2.27, hence row 2, which starts at 88. Pulled
        // past the top the quotient is negative and clamps to row 0.
        const auto first = static_cast<int>(std::clamp<double>(viewTop / rowHeight, 0, numberOfRows));
        for (int row = first; row < numberOfRows && startOf(row) <= viewBottom; ++row)
            visible.push_back(makeOwned<MVTableCellRowPosInfo>(startOf(row), startOf(row + 1), row));
    } else {
        auto info = std::ranges::find_if(rowPosInfos, [&](const auto& each) { return each->end >= viewTop; });
        for (; info != rowPosInfos.end() && (*info)->start <= viewBottom; ++info) visible.push_back(*info);
    }
    return visible;
}

// The cells

void MVTableLayer::refreshVisibleCells(bool reload) {
    // Cells still wanted are taken out of this map below, so what remains in the end has left the
    // view.
    CellsByRow previous = std::exchange(visibleCells, {});
    if (reload) reuseQueues.clear();
    for (const MVTableCellRowPosInfo* info : getVisibleCellRowsInfo()) {
        if (!reload && previous.contains(info->row)) {
            visibleCells.insert(previous.extract(info->row));
        } else if (MVTableLayerCell* cell = showCell(*info)) {
            visibleCells[info->row] = cell;
            // A data source that keeps its own cells may hand back one that is already here.
            std::erase_if(previous, [cell](const auto& entry) { return entry.second == cell; });
        }
    }

    // Filled only after all rows were served, so a cell becomes reusable from the next refresh on.
    // Cells queued earlier and not dequeued are let go here.
    reuseQueues.clear();
    for (const auto& [row, cell] : previous) {
        reuseQueues[cell->getReuseIdentifier()].push_back(cell);
        cell->removeFromParent();
    }
}

MVTableLayerCell* MVTableLayer::showCell(const MVTableCellRowPosInfo& info) {
    MVTableLayerCell* cell =
        tableDataSource ? tableDataSource->tableLayerCellForRow(this, info.row) : nullptr;
    if (!cell) return nullptr;
    // In content 1000 high, a row that ends at 88 gets its bottom edge at y 912.
    cell->setPosition({0, container->height() - info.end});
    cell->setContentSize({getBoundSize().width, std::abs(info.end - info.start)});
    addChild(cell);
    return cell;
}

MVTableLayerCell* MVTableLayer::dequeueReusableCellWithIdentifier(const char* identifier) {
    auto& queue = reuseQueues[identifier ? identifier : ""];
    if (queue.empty()) return nullptr;
    MVTableLayerCell* cell = ReleasePool::add(queue.front());
    queue.pop_front();
    return cell;
}

MVTableLayerCell* MVTableLayer::cellForRow(int row) const {
    const auto found = visibleCells.find(row);
    return found == visibleCells.end() ? nullptr : found->second.get();
}

// Pressing a row

bool MVTableLayer::onTouchBegan(const Touch& touch) {
    // Only a claimed touch ever ends, so no other may light a cell.
    if (!MVScrollLayer::onTouchBegan(touch)) return false;
    endPress();
    for (const auto& [row, cell] : visibleCells) {
        if (!cell->containsWorldPoint(touch.location)) continue;
        pressedRow = row;
        // Remembered so that endPress does not deselect a cell that was selected before the press.
        wasPressedCellSelected = cell->getIsSelected();
        cell->setSelected(true, true);
        break;
    }
    return true;
}

void MVTableLayer::onTouchMoved(const Touch& touch) {
    // The first move gives up the press, so a drag never reports a row as selected.
    endPress();
    MVScrollLayer::onTouchMoved(touch);
}

void MVTableLayer::onTouchEnded(const Touch& touch) {
    if (pressedRow && tableDelegate) tableDelegate->tableLayerDidSelectRow(this, *pressedRow);
    endPress();
    MVScrollLayer::onTouchEnded(touch);
}

void MVTableLayer::endPress() {
    const std::optional<int> row = std::exchange(pressedRow, std::nullopt);
    // Looked up by row again, because a refresh since the press may have removed the cell; then
    // only the press is forgotten.
    MVTableLayerCell* cell = row ? cellForRow(*row) : nullptr;
    if (cell && !wasPressedCellSelected) cell->setSelected(false, true);
}

}  // namespace morvek
