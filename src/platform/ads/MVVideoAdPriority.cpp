/*
 * Two passes over rows of numbers fill the four network records: one sets priority and play times,
 * the other can only switch a network off. Both look the record up through find and skip ids it
 * does not know.
 */
#include "platform/ads/MVVideoAdPriority.h"

#include "platform/ads/MVVideoAdCallback.h"
#include "platform/ads/NumberRows.h"

using namespace engine;

namespace morvek {

MVVideoAdPriority* MVVideoAdPriority::create(const char* priorityText, const char* enableText) {
    auto* record = makePooled<MVVideoAdPriority>();
    record->parsePriority(priorityText);
    record->parsePlatformEnable(enableText);
    return record;
}

void MVVideoAdPriority::parsePriority(const char* text) {
    for (const auto& [id, priority, playTimes] : parseNumberRows(text)) {
        // The switch is carried over, so either text may be parsed first. A repeated id takes its
        // last row.
        if (Network* network = find(id)) *network = {priority, playTimes, network->isEnabled};
    }
}

void MVVideoAdPriority::parsePlatformEnable(const char* text) {
    for (const auto& [id, isOn, unused] : parseNumberRows(text)) {
        // A row without a switch reads as 0 and so turns its network off.
        if (Network* network = find(id); network && !isOn) network->isEnabled = false;
    }
}

MVVideoAdPriority::Network* MVVideoAdPriority::find(int id) {
    switch (id) {
        case VideoAdsAdmob: return &admob_;
        case VideoAdsFacebook: return &facebook_;
        case VideoAdsVungle: return &vungle_;
        case VideoAdsUnity: return &unity_;
        default: return nullptr;
    }
}

}  // namespace morvek
