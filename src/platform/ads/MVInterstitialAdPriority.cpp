/*
 * Reads rows of numbers into one priority for each known network, skipping other ids.
 */
#include "platform/ads/MVInterstitialAdPriority.h"

#include "platform/ads/MVAdController.h"
#include "platform/ads/NumberRows.h"

using namespace engine;

namespace morvek {

MVInterstitialAdPriority* MVInterstitialAdPriority::create(const char* text) {
    auto* record = makePooled<MVInterstitialAdPriority>();
    record->parsePriority(text);
    return record;
}

void MVInterstitialAdPriority::parsePriority(const char* text) {
    // A later row for the same id wins, and a network without a row keeps its earlier value.
    for (const auto& [id, priority, unused] : parseNumberRows(text)) {
        if (id == InterstitialAdmob) AdmobPriority = priority;
        if (id == InterstitialFacebook) FacebookPriority = priority;
    }
}

}  // namespace morvek
