/*
 * Builds a bot's id byte by byte; the hyphen ending "bot-" also absorbs leading punctuation, so
 * "J. Doe" gives "bot-j-doe".
 */
#include "server/content/bot_roster.h"

namespace server {

std::string BotId(std::string_view name) {
  std::string id = "bot-";
  for (const char letter : name) {
    const bool isPlain = (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
    if (isPlain || (letter >= 'A' && letter <= 'Z')) {
      id += static_cast<char>(letter | 0x20);
    } else if (id.back() != '-') {
      id += '-';
    }
  }
  return id;
}

}  // namespace server
