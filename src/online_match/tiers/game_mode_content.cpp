/*
 * Turns a mode's number into localised text through one table of keys and unlock levels. Each
 * function checks the number first, so an unknown one gets a fixed English text, or an empty one
 * for the locked description.
 */
#include "online_match/tiers/game_mode_content.h"

#include "base/text.h"
#include "core/records/protocol/match_protocol.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"

namespace GameModeContent {
namespace {

constexpr struct {
  std::string_view nameKey, descriptionKey;
  // A row's position is the mode's number, so rows must not be reordered. Level 0 means never
  // locked.
  int unlockLevel;
} kModes[kGameModeCount] = {{"CLASSIC", "Classic_Desc", 0},
                            {"Bulls_eye_header", "Bulls_eye_desc", 7},
                            {"Two_in_a_row_header", "Two_in_a_row_desc", 10}};

constexpr char kUnknown[] = "Unknown Game Mode";

bool IsKnown(int index) { return index >= 0 && index < kGameModeCount; }

}  // namespace

std::string GetGameModeName(int index) {
  return IsKnown(index) ? LanguageUtils::GetLocaleString(kModes[index].nameKey) : kUnknown;
}

std::string GetGameModeHeader(int index) {
  return IsKnown(index) ? engine::LocaliseUpper(GetGameModeName(index)) : kUnknown;
}

std::string GetGameModeDesc(int index) {
  return IsKnown(index) ? LanguageUtils::GetLocaleString(kModes[index].descriptionKey)
                        : "Unknown Game Mode Description";
}

std::string GetLockedDesc(int index) {
  // Mode 0 gives an empty text, while mode 1 fills level 7 into the message.
  if (!IsKnown(index) || kModes[index].unlockLevel == 0) return {};
  return LanguageUtils::GetSmartString("Mode_Unlocks_At",
                                       {{"level", std::to_string(kModes[index].unlockLevel)}});
}

}  // namespace GameModeContent
