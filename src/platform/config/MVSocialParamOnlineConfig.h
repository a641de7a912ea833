/*
 * Fixes the request type at construction and leaves the game id open to change.
 */
#pragma once

#include "platform/config/MVSocialParamBase.h"

namespace morvek {

/// Asks for the online configuration of one game.
class MVSocialParamOnlineConfig : public MVSocialParamBase {
public:
    static MVSocialParamOnlineConfig* create() { return engine::makePooled<MVSocialParamOnlineConfig>(); }
    MVSocialParamOnlineConfig() : MVSocialParamBase(SocialRequestOnlineConfig) {}

    const std::string& getGamesId() const { return GamesId; }
    void setGamesId(std::string id) { GamesId = std::move(id); }

    // Reads GamesId when called, so setGamesId has to come before the request is started.
    std::string getRequestString() const override;

private:
    // Kept as text because it goes into the JSON as a string.
    std::string GamesId = "4";
};

}  // namespace morvek
