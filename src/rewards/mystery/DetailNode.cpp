/*
 * Fills a counter with the player's holding of one reward type and reads it again on request,
 * keeping the displayed and target numbers equal.
 */
#include "rewards/mystery/DetailNode.h"

#include "engine/actions/Actions.h"

using namespace engine;

bool DetailNode::initWithType(MySteryBoxProductType type) {
    productType = type;
    productDisplayNum = productTargetNum = holdingOf(type);
    // A failed setup returns before the icon is read.
    if (!initWithAmount(productDisplayNum, {.icon = counterIconOf(type), .size = {169, 70}})) return false;
    iconWidth = getIcon()->width();
    return true;
}

void DetailNode::updateProductNum() {
    productDisplayNum = productTargetNum = holdingOf(productType);
    setAmount(productDisplayNum);
    getLabel()->run(sequence({scaleTo(0.1f, 1.3f), scaleTo(0.05f, 1)}));
}
