#pragma once

#include <cstdint>
#include <string>

#include "base/bytes.h"

namespace server {

class Database;
struct Content;

// The two catalogues as clients download them. A client keeps its copy for as long as the version stays.
struct Catalogues {
  Catalogues(const Content& content, Database& database);

  base::Bytes customisation;
  std::uint8_t customisationVersion;
  std::string shop;
  std::uint8_t shopVersion;
};

}  // namespace server
