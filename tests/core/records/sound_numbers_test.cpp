/*
 * Feeds turns and bag slots to RequireSoundNumbers and checks that ordinary ones pass and extreme
 * ones throw a JsonError. Both tests first prove that their model value is accepted, so that a
 * refusal afterwards comes from the changed number. Values that fit their C++ type can still be
 * refused, since later arithmetic on them could overflow.
 */
#include "core/records/sound_numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Taking a positive number from kLeast, or adding one to kMost, overflows a signed 64-bit integer,
// which is undefined behaviour in C++.
constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();

// A turn's numbers come from the match server: its times are shown and counted down, its counts numbered.
TEST(SoundNumbers, ATurnAtTheEdgesOfItsTypesIsRefused) {
  // The time left may be a little below zero, here -40, whereas -1 as a time stamp is refused
  // below.
  const SwitchTurn sound{.turnCount = 3,
                         .roundCount = 2,
                         .switchTurnTimeStamp = 1'772'452'800'000,
                         .timeLeftInCurrentTurn = -40,
                         .zureVodoredTimeStamp = 1'772'452'700'000};
  EXPECT_NO_THROW(RequireSoundNumbers(sound));
  // A row holds the start of the expected message, which is the quoted JSON key, and an edit that
  // spoils one field. The price row puts a bad number inside a nested list, so the check has to go
  // down into the moves.
  const struct {
    const char* what;
    std::function<void(SwitchTurn&)> edit;
  } cases[] = {
      {"\"stts\"", [](SwitchTurn& turn) { turn.switchTurnTimeStamp = kMost; }},
      {"\"stts\"", [](SwitchTurn& turn) { turn.switchTurnTimeStamp = -1; }},
      {"\"gst\"", [](SwitchTurn& turn) { turn.zureVodoredTimeStamp = kMost - 1; }},
      {"\"tlct\"", [](SwitchTurn& turn) { turn.timeLeftInCurrentTurn = kLeast; }},
      {"\"tlct\"", [](SwitchTurn& turn) { turn.timeLeftInCurrentTurn = kMost; }},
      {"\"tc\"", [](SwitchTurn& turn) { turn.turnCount = std::numeric_limits<int>::max(); }},
      {"\"rc\"", [](SwitchTurn& turn) { turn.roundCount = std::numeric_limits<int>::min(); }},
      {"\"price\"", [](SwitchTurn& turn) { turn.availableMoves = {{.price = -1}}; }},
  };
  for (const auto& [what, edit] : cases) {
    // Works on a fresh copy, so the edits do not add up from row to row.
    SwitchTurn turn = sound;
    edit(turn);
    try {
      RequireSoundNumbers(turn);
      // Records the failure without leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << what << " was taken";
    } catch (const base::JsonError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(what)) << error.what();
    }
  }
}

TEST(SoundNumbers, ASlotAtTheEdgesOfItsTypesIsRefused) {
  const BagDetailsContent sound{.bagId = "b", .timeDuration = 1'772'452'800, .cost = "18"};
  EXPECT_NO_THROW(RequireSoundNumbers(BagDetails{.bags = {sound}}));
  // The bags hold two extreme durations, a locked_status of 3, and costs that are too large,
  // negative or no number. The cost travels as text, so it has to be parsed before its range can
  // be checked: 2147483647 still fits a 32-bit int and is refused all the same.
  for (const BagDetailsContent& bag :
       {BagDetailsContent{.bagId = "b", .timeDuration = kLeast, .cost = "18"},
        BagDetailsContent{.bagId = "b", .timeDuration = kMost, .cost = "18"},
        BagDetailsContent{.bagId = "b", .timeDuration = 0, .locked_status = 3, .cost = "18"},
        BagDetailsContent{.bagId = "b", .cost = "2147483647"}, BagDetailsContent{.bagId = "b", .cost = "-1"},
        BagDetailsContent{.bagId = "b", .cost = "x"}}) {
    EXPECT_THROW(RequireSoundNumbers(BagDetails{.bags = {bag}}), base::JsonError) << bag.timeDuration;
  }
}

}  // namespace
