/*
 * Turns two players' numbers into rows of bars. A flat list and a UserDetails record both pass
 * through SetAttributeArray, which fixes the order of the rows; AddRows then creates one row per
 * rating and lets Compare fill both of its sides. The row's index also picks its key from
 * UIConstants::attributesLocaliseKey, so that table has to keep the same order.
 */
#include "online_match/matchmaking/attribute_comparison.h"

#include "core/records/ui_constants.h"
#include "core/records/user_details.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(AttributeMatchMaking);
REGISTER_BEHAVIOUR(AttributeManagerMatchMaking);

namespace {

constexpr int kStrikingMaximum = 11, kKeepingMaximum = 6;
// Asset keys are blind to case, so a row's text key also names its icon.
constexpr char kIconFolder[] = "Sprites/NonRetina/Common/AttributeIcons/";

}  // namespace

AttributeRatings SetAttributeArray(std::span<const int> attribute) {
  // The size is tested before the list is indexed, so a short or empty one is never read past its
  // end. Values are held to 0..99: 120 becomes 99 and -3 becomes 0.
  const auto at = [&](std::size_t i) { return i < attribute.size() ? std::clamp(attribute[i], 0, 99) : 0; };
  // A bonus stands four places after its level, as with power at 0 and 4. Goalkeeping gets no
  // bonus from the ball, and its bar is full at 6 instead of 11.
  return {{{kStrikingMaximum, at(0), at(4)},
           {kStrikingMaximum, at(1), at(5)},
           {kStrikingMaximum, at(2), at(6)},
           {kKeepingMaximum, at(3), 0}}};
}

AttributeRatings AttributesOf(const UserDetails& player) {
  const UserPlayingAttributes& own = player.userPlayingAttributes;
  const BallStats& ball = player.ballDetails.selectedBall.stats;
  // The order must match the indexes that SetAttributeArray reads, with goalkeeping before the
  // ball's values. The temporary array outlives the call, and the ratings are copies, so no span
  // is left pointing at it.
  return SetAttributeArray(std::array{own.power.playerLevel, own.accuracy.playerLevel, own.curve.playerLevel,
                                      own.goalKeeping.playerLevel, ball.power, ball.accuracy, ball.curve});
}

AttributeMatchMaking::Side::Side(const engine::FieldValue& parts)
    : slider(parts.Member("slider").As<engine::Slider>()),
      value(parts.Member("value").As<engine::Text>()),
      icon(parts.Member("icon").As<engine::Image>()),
      arrowHighlight(parts.Member("arrowHighlight").As<engine::Object>()) {}

void AttributeMatchMaking::Compare(std::string_view key, const AttributeRating& player,
                                   const AttributeRating& opponent) {
  title.SetText(LanguageUtils::GetLocaleString(key));
  const auto icon = engine::Picture::Load(kIconFolder + std::string(key));
  playerStats.icon.SetPicture(icon);
  opponentStats.icon.SetPicture(icon);
  SetAttribute(player.maximum, player.level, player.bonus, true);
  SetAttribute(opponent.maximum, opponent.level, opponent.bonus, false);
  // Both tests are strict, so a tie lights neither arrow: 5 + 2 against 6 + 1 is 7 on both sides.
  playerStats.arrowHighlight.SetActive(player.Sum() > opponent.Sum());
  opponentStats.arrowHighlight.SetActive(player.Sum() < opponent.Sum());
}

void AttributeMatchMaking::SetAttribute(int total, int player, int ball, bool isPlayer) {
  const Side& side = isPlayer ? playerStats : opponentStats;
  // Level 5 with a bonus of 3 on a maximum of 11 puts the slider at 8/11, about 0.73, and the text
  // at 8.
  side.slider.SetValue(InverseLerp(0, total, player + ball));
  side.value.SetText(std::to_string(player + ball));
}

void AttributeManagerMatchMaking::OnOpponentFound(const AttributeRatings& playerStats,
                                                  const AttributeRatings& opponentStats) {
  AddRows(playerStats, opponentStats, 1);
}

void AttributeManagerMatchMaking::GameEndAttributeScreen(const AttributeRatings& playerStats,
                                                         const AttributeRatings& opponentStats) {
  AddRows(playerStats, opponentStats, 2.5f);
}

void AttributeManagerMatchMaking::AddRows(const AttributeRatings& playerStats,
                                          const AttributeRatings& opponentStats, float scale) {
  for (int i = 0; i < std::ssize(playerStats); ++i) {
    const auto row = engine::Instantiate(statsPrefab, GetObject()).As<engine::Widget>();
    row.Set("place", i);
    row.SetScale(scale);
    row.Get<AttributeMatchMaking>()->Compare(UIConstants::attributesLocaliseKey[i], playerStats[i],
                                             opponentStats[i]);
  }
}
