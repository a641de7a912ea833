#pragma once

#include "engine/scene/Node.h"

namespace morvek {

/// One row of an MVTableLayer, with a background that shows while the row is selected. Cells of one
/// reuse identifier can stand in for each other.
class MVTableLayerCell : public engine::Node {
public:
    /// A null identifier is the empty one.
    static MVTableLayerCell* create(const char* identifier) {
        return engine::make<MVTableLayerCell>(identifier);
    }
    using Node::init;
    virtual bool init(const char* identifier);

    const std::string& getReuseIdentifier() const { return reuseIdentifier; }

    bool getIsSelected() const { return isSelected; }
    virtual void setSelected(bool selected, bool animated);

    Node* getSelectedBGNode() const { return selectedBGNode; }
    void setSelectedBGNode(Node* node);

    /// Sizes the background too.
    void setContentSize(engine::Size size) override;

protected:
    void onExit() override;

private:
    void showSelection(bool animated);

    std::string reuseIdentifier;
    engine::RefPtr<Node> selectedBGNode;
    bool isSelected = false;
};

}  // namespace morvek
