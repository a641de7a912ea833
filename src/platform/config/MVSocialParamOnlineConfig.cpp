/*
 * Builds the request as nested JSON objects: the message number outside, the platform and game id
 * inside "data".
 */
#include "platform/config/MVSocialParamOnlineConfig.h"

#include "foundation/json/MVJSON.h"

using namespace engine;

namespace morvek {

std::string MVSocialParamOnlineConfig::getRequestString() const {
    Dictionary* data = Dictionary::create();
    data->set("platform", String::create("0"));
    data->set("gameId", String::create(GamesId));

    Dictionary* request = Dictionary::create();
    // The enum value is sent as text, here "50010", not as a JSON number.
    request->set("msgId", String::create(std::to_string(getType())));
    request->set("data", data);
    return MVJSON::create()->stringWithObject(request)->text();
}

}  // namespace morvek
