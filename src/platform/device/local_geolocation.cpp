/*
 * Answers the two steps of a location lookup without a network: first the device's address, then a
 * JSON record of the place for that address. The country comes from the system's locale, the city
 * from its time zone, and the continent from both. In either step a failure gives an empty string.
 */
#include "platform/device/local_geolocation.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>

#include "base/record.h"

namespace platform {
namespace {

constexpr std::string_view kAddress = "127.0.0.1";

// The continent of a time zone's region; America is told apart by the territory.
std::string ContinentOf(std::string_view region, QLocale::Territory territory) {
  static constexpr QLocale::Territory kSouthAmerica[] = {
      QLocale::Argentina, QLocale::Bolivia,   QLocale::Brazil,      QLocale::Chile, QLocale::Colombia,
      QLocale::Ecuador,   QLocale::Guyana,    QLocale::Paraguay,    QLocale::Peru,  QLocale::Suriname,
      QLocale::Uruguay,   QLocale::Venezuela, QLocale::FrenchGuiana};
  // Time zones put both Americas under one region, so the territory decides: Brazil gives "SA",
  // and one that is not listed, such as Mexico, gives "NA".
  if (region == "America") {
    return std::ranges::find(kSouthAmerica, territory) != std::end(kSouthAmerica) ? "SA" : "NA";
  }
  static constexpr std::pair<std::string_view, std::string_view> kRegions[] = {
      {"Europe", "EU"},  {"Asia", "AS"},     {"Africa", "AF"}, {"Australia", "OC"},
      {"Pacific", "OC"}, {"Atlantic", "EU"}, {"Indian", "AS"}, {"Antarctica", "AN"}};
  for (const auto& [name, code] : kRegions) {
    if (region == name) return std::string(code);
  }
  return "";
}

}  // namespace

void LocalGeolocation::PublicAddress(std::function<void(std::string)> done) {
  responder.Respond([done = std::move(done)](bool succeeds) { done(succeeds ? std::string(kAddress) : ""); });
}

void LocalGeolocation::Locate(const std::string& path, std::function<void(std::string)> done) {
  responder.Respond([path, done = std::move(done)](bool succeeds) {
    // The path must be the address that PublicAddress gives with "/json/" behind it; any other is
    // answered like a failure.
    if (!succeeds || path != std::string(kAddress) + "/json/") return done("");
    const QLocale locale = QLocale::system();
    const std::string zone = QTimeZone::systemTimeZoneId().toStdString();
    const auto slash = zone.find('/');
    const std::string region = zone.substr(0, slash);
    // The region ends at the first slash and the city starts after the last, so
    // "America/Argentina/Buenos_Aires" gives "America" and "Buenos Aires". "UTC" has no slash: its
    // city is empty and its region matches no continent.
    std::string city = slash == std::string::npos ? "" : zone.substr(zone.rfind('/') + 1);
    std::ranges::replace(city, '_', ' ');
    const QString name = locale.name();  // "pt_BR"
    const auto underscore = name.indexOf('_');
    // "pt_BR" gives the country "BR"; a name without an underscore, such as "C", gives an empty
    // one.
    base::Json record{{"country_name", QLocale::territoryToString(locale.territory()).toStdString()},
                      {"country", underscore < 0 ? "" : name.mid(underscore + 1).toStdString()},
                      {"continent_code", ContinentOf(region, locale.territory())},
                      {"city", city}};
    done(record.dump());
  });
}

}  // namespace platform
