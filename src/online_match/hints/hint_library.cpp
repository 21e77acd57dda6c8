/*
 * Holds the tips in themed groups and draws a random selection for each waiting screen. Pick takes
 * tips from one group, GetGameplayList shares a number of places among three groups, and
 * ShuffleLists mixes the result so that the groups do not show up one after another.
 */
#include "online_match/hints/hint_library.h"

#include <cmath>
#include <span>

#include "core/records/player_prefs_constant.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"

using namespace PlayerPrefsConstant;

namespace {

// A tip goes once its counter exceeds the threshold, so a threshold of 2 discards it at the third
// showing. Tips that share a counter and a threshold go together.
constexpr Hint kBasicControls[] = {
    {"Swipe_fast_boost_your_speed", HINT_BALL_SPEED, 2},
    {"Curve_your_swipe", HINT_DX, 2},
    {"Swipe_angle_dictates_the_keeper", HINT_GOAL_SAVED_CORNER, 2},
    {"Swipe_timely_to_block_the_shot", HINT_GOAL_SAVED_CORNER, 2},
    {"Swipe_slowly_to_give_the_ball", HINT_GRAVITY, 2},
};
constexpr Hint kMistakes[] = {
    {"Holding_your_finger_on_the_screen", HINT_HOLD_SWIPE, 4},
    {"Longer_swipe_time", HINT_SLOW_SWIPE, 4},
    {"Center_regions_are_easier"},
    {"Corner_regions_are_difficult"},
    {"Swipe_quick_to_block_fast_balls"},
    {"Swipe_timely_to_block_slow_balls"},
};
// These have no condition and fill the places that other groups leave open. With the basic
// controls all discarded and four mistakes left, a list of ten needs all six of them, so a shorter
// group could yield fewer than ten tips.
constexpr Hint kStrategy[] = {
    {"Outsmart_your_opponent_with_speed_variations"},
    {"After_straight_shots"},
    {"Strategize_with_center_region"},
    {"Predictable_shots_are_easy_to_defend"},
    {"Diverse_curves_and_directions"},
    {"Mix_speed_and_curve_to_outsmart"},
};
constexpr Hint kAttributes[] = {
    {"Boost_keeper_attributes"},
    {"Boost_power_unleash_max"},
    {"Boost_accuracy_master"},
    {"Supercharge_Curve_attribute"},
};
constexpr Hint kUi[] = {
    {"Keep_bag_slots_empty_to_secure"},
    {"Daily_challenges_reset_daily"},
    {"Earn_medals_from_challenges"},
    {"Unlock_Bags_before_exiting_the_App"},
    {"Upgrade_Balls_strategically_in_your_collection"},
    {"Highertier_bags_offer_greater_rewards"},
    {"Player_attributes_are_permanent"},
};

// Adds up to `count` of a group's tips to the selection, and says how many that were.
int Pick(std::span<const Hint> group, int count, base::Random& random, std::vector<Hint>& selection) {
  std::vector<Hint> left(group.begin(), group.end());
  std::erase_if(left, std::mem_fn(&Hint::IsDiscarded));
  random.Shuffle(left);
  // A group with too few tips left gives what it has; the returned number lets the caller pass the
  // shortfall on to the next group.
  count = std::min(count, static_cast<int>(left.size()));
  selection.insert(selection.end(), left.begin(), left.begin() + count);
  return count;
}

std::vector<Hint> GetGameplayList(int count, base::Random& random) {
  constexpr float kBasicShare = 0.42f;
  std::vector<Hint> selection;
  // For 10 places, ceil(4.2) gives 5 basic tips, then 5 / 2 gives 2 mistakes, and strategy fills
  // the last 3. For 6 places the split is 3, 1 and 2.
  count -= Pick(kBasicControls, static_cast<int>(std::ceil(count * kBasicShare)), random, selection);
  count -= Pick(kMistakes, count / 2, random, selection);
  Pick(kStrategy, count, random, selection);
  return selection;
}

// Every tip leaves its place.
std::vector<Hint> ShuffleLists(std::vector<Hint> hints, base::Random& random) {
  const int count = static_cast<int>(hints.size());
  // Each place swaps only with a later one, never with itself, which is what moves every tip. With
  // three tips, the first swaps with the second or third, then the second with the third. Lists of
  // one or none stay as they are.
  for (int i = 0; i + 1 < count; ++i) std::swap(hints[i], hints[random.Range(i + 1, count)]);
  return hints;
}

}  // namespace

bool Hint::IsDiscarded() const { return !condition.empty() && engine::prefs::GetInt(condition) > threshold; }

std::string Hint::GetDescription() const { return engine::Localise(key); }

std::vector<Hint> HintLibrary::GetLoadingScreenHints(base::Random& random) {
  std::vector<Hint> selection = GetGameplayList(6, random);
  Pick(kUi, 2, random, selection);
  Pick(kAttributes, 2, random, selection);
  return ShuffleLists(std::move(selection), random);
}

std::vector<Hint> HintLibrary::GetMatchmakingScreenHints(base::Random& random) {
  return ShuffleLists(GetGameplayList(10, random), random);
}
