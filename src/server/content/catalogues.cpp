#include "server/content/catalogues.h"

#include "base/text.h"
#include "core/records/byte_converter.h"
#include "server/content/content.h"
#include "server/storage/database.h"

namespace server {
namespace {

constexpr int kVersionCount = 255;

// The first version comes from the content, so that a client who changes servers is unlikely to keep the
// wrong catalogue. From there it counts the changes, which a digest of one byte could miss.
std::uint8_t VersionOf(std::string_view name, std::string_view text, Database& database) {
  const auto digest = static_cast<std::int64_t>(std::hash<std::string_view>()(text) >> 1);
  database.Write(
      "CREATE TABLE IF NOT EXISTS catalogues "
      "(name TEXT PRIMARY KEY NOT NULL, digest INTEGER NOT NULL, edition INTEGER NOT NULL)");
  database.Write(
      "INSERT INTO catalogues VALUES (?1, ?2, ?3) "
      "ON CONFLICT (name) DO UPDATE SET digest = ?2, edition = edition + 1 WHERE digest != ?2",
      {name, digest, digest % kVersionCount});
  const auto edition = database.Select("SELECT edition FROM catalogues WHERE name = ?", {name}).at(0);
  // A client without a catalogue holds version 0.
  return static_cast<std::uint8_t>(1 + base::ParseNumber<unsigned>(edition).value_or(0) % kVersionCount);
}

}  // namespace

Catalogues::Catalogues(const Content& content, Database& database)
    : customisation(ByteConverter::Compress(content.customisation)),
      customisationVersion(VersionOf("customisation", base::AsText(customisation), database)),
      shop(base::PrintJson(base::ToJson(content.shop))),
      shopVersion(VersionOf("shop", shop, database)) {}

}  // namespace server
