#pragma once

#include "engine/core/Values.h"

/// Where a dashed line runs on a grid, read from a text such as "3,4,1": row, column, direction.
class MVDashLinePos : public engine::Ref {
public:
    /// Null for a text without any piece. A piece that is missing, or is no number, reads as 0.
    static MVDashLinePos* create(engine::String* text) { return engine::make<MVDashLinePos>(text); }
    virtual bool init(engine::String* text);

    virtual int getRow() const { return row; }
    virtual int getCol() const { return col; }
    virtual int getDirection() const { return direction; }

private:
    int row = 0;
    int col = 0;
    int direction = 0;
};
