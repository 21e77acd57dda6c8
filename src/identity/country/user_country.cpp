/*
 * Fills in the player's country in two chained lookups, first the device's public address, then
 * the place that belongs to it. Each callback starts the next step, and a failure in either ends
 * the chain with a warning, before the player's details are touched.
 */
#include "identity/country/user_country.h"

#include "base/log.h"
#include "base/record.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "platform/device/geolocation.h"
#include "platform/service.h"

REGISTER_BEHAVIOUR(UserCountry);

namespace {

// Gives an empty string for a key that is missing or whose value is null or a number, since get
// would throw on a value that is not a string.
std::string Text(const base::Json& record, const char* key) {
  const auto value = record.find(key);
  return value != record.end() && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace

void UserCountry::SetCountry() {
  auto& lookup = platform::Get<platform::Geolocation>();
  lookup.PublicAddress(base::WhileAlive(this, [this, &lookup](const std::string& address) {
    if (address.empty()) return base::log::Warning("The device's public address cannot be found");
    lookup.Locate(address + "/json/",
                  base::WhileAlive(this, [this](const std::string& record) { Located(record); }));
  }));
}

// What the lookup could not say is left as it was, and nothing is sent.
void UserCountry::Located(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is no object and so fails
  // the next check, as an array does.
  const base::Json record = base::Json::parse(text, nullptr, false);
  if (!record.is_object()) return base::log::Warning("The device's place cannot be found");
  UserDetails& player = DataManager::UIData::playerDetails;
  player.country = Text(record, "country_name");
  player.countryCode = Text(record, "country");
  player.continent = Text(record, "continent_code");
  player.city = Text(record, "city");
  RequestHandlerManager::SendRequest(NetworkConstants::COUNTRY_NAME_UPDATE);
  // Set as soon as SendRequest returns, without looking at any result of it.
  engine::prefs::SetInt(kCountryUpdated, 1);
}
