#pragma once

#include "engine/input/Menu.h"

namespace morvek {

/// The ways to create a menu, for each class of menu.
template <class Derived, class Base>
class WithMenuFactories : public Base {
public:
    static Derived* create() { return createWithArray({}); }
    /// The list ends at its first null, if it has one.
    static Derived* create(engine::MenuItem* item, auto... more) { return createWithItems(item, {more...}); }
    static Derived* createWithItem(engine::MenuItem* item) { return createWithItems(item, {}); }
    static Derived* createWithItems(engine::MenuItem* item, std::vector<engine::MenuItem*> more) {
        more.insert(more.begin(), item);
        more.erase(std::ranges::find(more, nullptr), more.end());
        return createWithArray(more);
    }
    static Derived* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::makeWith<Derived>(&Derived::initWithArray, items);
    }
};

/// A menu that stands in the middle of the window, lays its items out about that point, and can leave
/// the touches that it claims to the nodes below as well.
class MVMenu : public WithMenuFactories<MVMenu, engine::Menu> {
public:
    bool init() override { return initWithArray({}); }
    virtual bool initWithArray(const std::vector<engine::MenuItem*>& items);

    void updateTouchListener(bool swallow);

    void alignItemsVerticallyWithPadding(float padding) { alignItemsVertically(padding); }
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);

    // A count below 1 ends the list of counts, and items beyond the list stay where they are.

    /// Each count is the number of items in one row, from the top.
    void alignItemsInColumns(std::same_as<int> auto... counts) { alignItemsInColumnsWithArray({counts...}); }
    void alignItemsInColumnsWithArray(const std::vector<int>& counts);
    /// Each count is the number of items in one column, from the left.
    void alignItemsInRows(std::same_as<int> auto... counts) { alignItemsInRowsWithArray({counts...}); }
    void alignItemsInRowsWithArray(const std::vector<int>& counts);

    /// A menu draws nothing itself, so it has no colour for its opacity to modify.
    bool isOpacityModifyRGB() const { return false; }
    void setOpacityModifyRGB(bool /*modifies*/) {}

    std::string getDescription() const;
};

}  // namespace morvek
