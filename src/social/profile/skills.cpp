/*
 * Turns a player's or a ball's levels into skill rows and draws them as titles, numbers and
 * segmented bars. Static builders first put the levels into a list of rows. That list goes either
 * straight to the profile's own labels and bars, each time the profile is enabled, or to a skill
 * list that fills its child objects. The last player list is kept, so that the next showing can
 * animate the rows that changed. A separate bar makes its segments from a template, in a routine
 * that waits for the layout to size it.
 */
#include "social/profile/skills.h"

#include <algorithm>

#include "core/records/ui_constants.h"
#include "core/records/user_details.h"
#include "core/session/data_manager.h"
#include "ui/animations/screen_animations.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(AttributeBarFill);
REGISTER_BEHAVIOUR(SkillAttributes);
REGISTER_BEHAVIOUR(SkillContent);
REGISTER_BEHAVIOUR(Skills);
REGISTER_BEHAVIOUR(AttributeFill);

namespace {

constexpr char kFillerPlayer[] = "Sprites/UI/Home/Profile/FillerPlayer";
constexpr char kFillerBall[] = "Sprites/UI/Home/Profile/FillerBall";

int ValueOf(const HomeScreen::SkillsData& skill) { return skill.playerAttr + skill.ballAttr; }

}  // namespace

void AttributeBarFill::ShowBar(int segments, int player, int ball) {
  // A negative count becomes 0 here, since std::clamp below needs an upper bound that is not under
  // its lower one.
  total = std::max(segments, 0);
  // The player's level takes its segments first and the ball gets what is left: with 11 segments,
  // player 8 and ball 5, the ball is cut to 3 and the sum is 11.
  statTotal = std::clamp(player, 0, total) + std::clamp(ball, 0, total - std::clamp(player, 0, total));
  const int own = std::clamp(player, 0, total);
  GetObject().Set("total", total);
  GetObject().Set("player", own);
  GetObject().Set("ball", statTotal - own);
  // Redrawing drops a pulse set earlier, so ShowUpgrade has to come after ShowBar.
  GetObject().Set("pulsed", -1);
}

void AttributeBarFill::ShowUpgrade() {
  base::log::Debug("StatTotal: {}", statTotal);
  if (statTotal >= total) return;
  // Segments count from 0, so the number of filled ones is also the index of the first empty one:
  // with 7 filled, index 7 is the eighth segment.
  GetObject().Set("pulsed", statTotal);
}

std::vector<HomeScreen::SkillsData> Skills::SetAttributeStats(const UserDetails& player) {
  const auto& attributes = player.userPlayingAttributes;
  const BallStats& ball = player.ballDetails.selectedBall.stats;
  // The first three rows are measured against 6 + 5 = 11 segments; goalkeeping gets nothing from
  // the ball, so its bar has 6.
  constexpr int kFull = totalPlayerAttribute + totalBallAttribute;
  return {{.title = UIConstants::POWER,
           .playerAttr = attributes.power.playerLevel,
           .ballAttr = ball.power,
           .totalAttr = kFull},
          {.title = UIConstants::ACCURACY,
           .playerAttr = attributes.accuracy.playerLevel,
           .ballAttr = ball.accuracy,
           .totalAttr = kFull},
          {.title = UIConstants::CURVE,
           .playerAttr = attributes.curve.playerLevel,
           .ballAttr = ball.curve,
           .totalAttr = kFull},
          {.title = UIConstants::GOALKEEPING,
           .playerAttr = attributes.goalKeeping.playerLevel,
           .ballAttr = 0,
           .totalAttr = totalPlayerAttribute}};
}

std::vector<HomeScreen::SkillsData> Skills::SetBallStats(const BallStats& stats) {
  return {{.title = UIConstants::POWER,
           .playerAttr = 0,
           .ballAttr = stats.power,
           .totalAttr = totalBallAttribute},
          {.title = UIConstants::ACCURACY,
           .playerAttr = 0,
           .ballAttr = stats.accuracy,
           .totalAttr = totalBallAttribute},
          {.title = UIConstants::CURVE,
           .playerAttr = 0,
           .ballAttr = stats.curve,
           .totalAttr = totalBallAttribute}};
}

void Skills::SetProfilePlayerRating() {
  const auto rows = SetAttributeStats(DataManager::UIData::playerDetails);
  int sum = 0;
  // Rows pair with labels by position, so the order in SetAttributeStats decides which label shows
  // which skill. A row without a title label is left out of the sum too.
  for (std::size_t row = 0; row < rows.size() && row < titles.size(); ++row) {
    const auto& skill = rows[row];
    sum += skill.playerAttr + skill.ballAttr;
    titles[row].SetText(LanguageUtils::GetLocaleString(skill.title));
    values[row].SetText(std::to_string(skill.playerAttr + skill.ballAttr));
    bars[row]->ShowBar(skill.totalAttr, skill.playerAttr, skill.ballAttr);
  }
  totalAttributesText.SetText(std::to_string(sum));
}

SkillAttributes& Skills::List() {
  if (!skillAttribute) skillAttribute = GetObject().GetInChildren<SkillAttributes>();
  if (!skillAttribute) base::ThrowAbsent(typeid(SkillAttributes));
  return *skillAttribute;
}

void Skills::ShowSkillsDetails() {
  // The old list has to be moved out before the new one is built, as it is what UpdateSkills
  // compares against. An empty old list means that no player was shown yet, so nothing animates.
  previousSkillsData = std::move(customSkillsData);
  firstGeneration = previousSkillsData.empty();
  customSkillsData = SetAttributeStats(DataManager::UIData::playerDetails);
  if (firstGeneration) {
    List().GenerateSkills(customSkillsData);
  } else {
    List().UpdateSkills(previousSkillsData, customSkillsData);
  }
  if (totalAttributesText) SkillAttributes::TotalAttributes(totalAttributesText, customSkillsData);
}

// The player's stored list is left alone, so a later player showing is compared with the last
// player values and not with the ball's.
void Skills::ShowSkillsDetails(const BallStats& stats) { List().GenerateSkills(SetBallStats(stats)); }

void SkillAttributes::GenerateSkills(const std::vector<HomeScreen::SkillsData>& skills) {
  titles.clear();
  attributes.clear();
  EnableDisableChildren(GetObject(), static_cast<int>(skills.size()));
  const std::vector<engine::Object> rows = GetObject().Children();
  for (std::size_t i = 0; i < skills.size() && i < rows.size() && i < MAX_SKILLS; ++i) {
    const std::vector<engine::Object> parts = rows[i].Children();
    if (parts.size() < 3) continue;
    const HomeScreen::SkillsData& skill = skills[i];
    const auto title = parts[0].As<engine::Text>();
    const auto bar = parts[1].Get<AttributeBarFill>();
    title.SetText(LanguageUtils::GetLocaleString(skill.title));
    parts[2].As<engine::Text>().SetText(std::to_string(ValueOf(skill)));
    // A row without a bar still shows its title and value; its empty reference is stored as well,
    // which keeps both lists the same length.
    if (bar) bar->ShowBar(skill.totalAttr, skill.playerAttr, skill.ballAttr);
    titles.push_back(title);
    attributes.push_back(bar);
  }
}

void SkillAttributes::UpdateSkills(const std::vector<HomeScreen::SkillsData>& prevSkills,
                                   const std::vector<HomeScreen::SkillsData>& newSkills) {
  // This must run first: it rebuilds the titles that the loop animates.
  GenerateSkills(newSkills);
  for (std::size_t i = 0; i < prevSkills.size() && i < newSkills.size() && i < titles.size(); ++i) {
    // Only the sum is compared, so going from 3 + 2 to 4 + 1 redraws the bar but plays no
    // animation.
    if (ValueOf(prevSkills[i]) == ValueOf(newSkills[i])) continue;
    if (const auto animation = titles[i].Get<IAnimations>()) animation->PlayAnim();
  }
}

void SkillAttributes::TotalAttributes(const engine::Text& text,
                                      const std::vector<HomeScreen::SkillsData>& skills) {
  int sum = 0;
  for (const HomeScreen::SkillsData& skill : skills) sum += ValueOf(skill);
  text.SetText(std::to_string(sum));
}

void SkillAttributes::EnableDisableChildren(const engine::Object& parent, int count) {
  const std::vector<engine::Object> children = parent.Children();
  // Children past the fourth keep whatever state they have.
  for (int i = 0; i < std::min<int>(static_cast<int>(children.size()), MAX_SKILLS); ++i) {
    children[static_cast<std::size_t>(i)].SetActive(i < count);
  }
}

void SkillContent::ShowProfile(const std::vector<HomeScreen::SkillsData>& customSkillsData) {
  SetSkillsData(customSkillsData);
}

void SkillContent::SetSkillsData(const std::vector<HomeScreen::SkillsData>& skills) {
  if (!skillsManager) skillsManager = GetObject().GetInChildren<SkillAttributes>();
  if (!skillsManager) base::ThrowAbsent(typeid(SkillAttributes));
  skillsManager->GenerateSkills(skills);
}

void AttributeFill::OnCreate() {
  fillerPlayer = engine::Picture::Load(kFillerPlayer);
  fillerBall = engine::Picture::Load(kFillerBall);
  fillers.clear();
}

// The ball's count comes before the player's here, the reverse of ShowBar; both are ints, so
// swapped arguments would compile.
void AttributeFill::UpdateAttributes(int total, int ballCount, int playerCount) {
  totalFillers = total;
  ballAttrCount = ballCount;
  playerAttrCount = playerCount;
  // Stopping a pending fill lets several calls within one frame end in a single build with the
  // latest counts.
  filling.Stop();
  filling = StartRoutine(Fill());
}

engine::Routine AttributeFill::Fill() {
  // The layout gives the bar its size within the frame.
  co_await engine::EndOfFrame();
  barSize = GetObject().As<engine::Widget>().Size();
  for (const engine::Image& each : fillers) each.Destroy();
  fillers.clear();
  // Leaving after the old fillers are gone empties the bar, and keeps the division below from
  // dividing by zero.
  if (totalFillers <= 0) co_return;
  // The gaps lie between fillers, one fewer than the fillers: a bar 160 wide with 11 fillers gives
  // (160 - 5 * 10) / 11 = 10 each. A bar narrower than its gaps gives a negative width, which is
  // raised to 0 below.
  const float width =
      (barSize.x - barsGap * static_cast<float>(totalFillers - 1)) / static_cast<float>(totalFillers);
  for (int i = 0; i < totalFillers; ++i) {
    const auto made = engine::Instantiate(filler, GetObject()).As<engine::Image>();
    made.SetSize({std::max(width, 0.0f), fillerHeight});
    // With 4 player levels and 3 from the ball, fillers 0 to 3 get the player's sprite, 4 to 6 the
    // ball's, and the rest keep the template's.
    if (i < playerAttrCount) {
      made.SetPicture(fillerPlayer);
    } else if (i < playerAttrCount + ballAttrCount) {
      made.SetPicture(fillerBall);
    }
    fillers.push_back(made);
  }
}

void AttributeFill::OnDisable() {
  for (const engine::Image& each : fillers) each.Destroy();
  // Forgetting the destroyed fillers keeps the next fill from destroying them again.
  fillers.clear();
}
