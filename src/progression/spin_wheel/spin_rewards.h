#pragma once

#include <optional>
#include <string>

#include "core/records/progression_rewards.h"
#include "core/records/user_details.h"

namespace SpinWheel {

// What a prize shows: on its segment of the wheel, and in its claim.
struct PrizeLook {
  std::string text;
  std::string picture;      // An asset key; empty when the prize has no picture of its own.
  bool framed = true;       // Whether the segment frames the picture: coins and gems stand bare.
  bool isCurrency = false;  // Amounts are written larger.
};

PrizeLook LookOf(const SpinObject& prize);

// The prize that a profile keeps as text; none for a kind this game does not know or text it cannot read.
std::optional<SpinObject> GetReward(const DeserialiseReward& stored);

// "RED SHIRT" becomes "Red shirt"; a text of digits, separators and signs only stays as it is.
std::string CapitalizeFirstLetter(std::string_view text);

}  // namespace SpinWheel
