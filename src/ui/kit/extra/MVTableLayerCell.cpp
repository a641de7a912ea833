/*
 * Keeps a selected flag and mirrors it in the opacity of an optional background node, which is at
 * 0 while the row is unselected. Selecting, changing the background and leaving the stage all go
 * through showSelection, which reads the flag, so the flag has to be set first.
 */
#include "ui/kit/extra/MVTableLayerCell.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace morvek {
namespace {

constexpr int kBackgroundZ = -100;

}  // namespace

bool MVTableLayerCell::init(const char* identifier) {
    reuseIdentifier = identifier ? identifier : "";
    return true;
}

void MVTableLayerCell::setSelected(bool selected, bool animated) {
    isSelected = selected;
    showSelection(animated);
}

void MVTableLayerCell::setSelectedBGNode(Node* node) {
    if (node == selectedBGNode) return;
    removeChild(selectedBGNode);
    selectedBGNode = place(node, {}, kBackgroundZ, anchors::kBottomLeft);
    showSelection(false);
}

void MVTableLayerCell::setContentSize(Size size) {
    Node::setContentSize(size);
    if (selectedBGNode) selectedBGNode->setContentSize(size);
}

void MVTableLayerCell::onExit() {
    // A fade cut short would stay half lit on whichever row takes the cell next.
    showSelection(false);
    Node::onExit();
}

void MVTableLayerCell::showSelection(bool animated) {
    if (!selectedBGNode) return;
    const int opacity = isSelected ? kOpaque : 0;
    // An older fade still running would go on changing the opacity after the new value was set.
    selectedBGNode->stopAllActions();
    if (animated) {
        selectedBGNode->run(fadeTo(0.5f, opacity));
    } else {
        selectedBGNode->setOpacity(opacity);
    }
}

}  // namespace morvek
