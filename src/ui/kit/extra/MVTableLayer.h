#pragma once

#include <deque>
#include <map>
#include <optional>

#include "ui/kit/extra/MVScrollLayer.h"
#include "ui/kit/extra/MVTableLayerCell.h"

namespace morvek {

class MVTableLayer;

class MVTableLayerDataSource {
public:
    virtual ~MVTableLayerDataSource() = default;

    virtual int tableLayerNumberOfRows(MVTableLayer* table) = 0;
    /// Null leaves the row empty. Try dequeueReusableCellWithIdentifier before making a new cell.
    virtual MVTableLayerCell* tableLayerCellForRow(MVTableLayer* table, int row) = 0;
    /// A negative height for row 0 gives every row the table's row height.
    virtual float tableLayerHeightForRow(MVTableLayer*, int /*row*/) { return -1; }
};

class MVTableLayerDelegate {
public:
    virtual ~MVTableLayerDelegate() = default;

    virtual void tableLayerDidSelectRow(MVTableLayer* table, int row) = 0;
};

/// A vertical list, row 0 on top, that holds cells only for the rows in view. It loads itself when it
/// enters the stage.
class MVTableLayer : public MVScrollLayer {
public:
    /// Where a row lies, measured down from the top of the content.
    struct MVTableCellRowPosInfo : engine::Ref {
        static MVTableCellRowPosInfo* create(float start, float end) {
            return engine::makePooled<MVTableCellRowPosInfo>(start, end);
        }
        MVTableCellRowPosInfo(float start, float end, int row = 0) : start(start), end(end), row(row) {}

        float start;
        float end;
        int row;
    };
    using RowInfos = std::vector<engine::RefPtr<MVTableCellRowPosInfo>>;

    static MVTableLayer* create(engine::Size view, MVTableLayerDataSource* source = nullptr) {
        return engine::make<MVTableLayer>(view, source);
    }
    using MVScrollLayer::init;
    bool init(engine::Size view) override { return init(view, nullptr); }
    virtual bool init(engine::Size view, MVTableLayerDataSource* source);

    float getRowHeight() const { return rowHeight; }
    void setRowHeight(float height);
    MVTableLayerDataSource* getTableDataSource() const { return tableDataSource; }
    void setTableDataSource(MVTableLayerDataSource* source) { tableDataSource = source; }
    MVTableLayerDelegate* getTableDelegate() const { return tableDelegate; }
    void setTableDelegate(MVTableLayerDelegate* value) { tableDelegate = value; }

    /// Asks the data source for everything again.
    virtual void reloadData();
    /// Asks for the cells of the rows that came into view or, with `reload`, of all that are in view.
    void refreshVisibleCells(bool reload);
    RowInfos getVisibleCellRowsInfo() const;

    /// A cell that left the view in the previous refresh; null when there is none.
    virtual MVTableLayerCell* dequeueReusableCellWithIdentifier(const char* identifier);
    /// Null for a row that is out of view.
    MVTableLayerCell* cellForRow(int row) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void containerDidScroll() override { refreshVisibleCells(false); }

private:
    using CellsByRow = std::map<int, engine::RefPtr<MVTableLayerCell>>;

    /// Fills `rowPosInfos` and returns the height of all rows together.
    float measureRows();
    MVTableLayerCell* showCell(const MVTableCellRowPosInfo& info);
    void endPress();

    float rowHeight = 44;
    int numberOfRows = 0;
    MVTableLayerDataSource* tableDataSource = nullptr;
    MVTableLayerDelegate* tableDelegate = nullptr;
    std::map<std::string, std::deque<engine::RefPtr<MVTableLayerCell>>> reuseQueues;
    CellsByRow visibleCells;
    /// Empty when all rows have the row height.
    RowInfos rowPosInfos;
    std::optional<int> pressedRow;
    bool wasPressedCellSelected = false;
};

}  // namespace morvek
