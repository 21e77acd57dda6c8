/*
 * Builds the season's reward list and keeps a sliding teaser in step with the scroll position.
 * SetSeasonRewards fills the list from UIData::seasonObject, frames a row with the marker and
 * starts DelayedScroll, which scrolls to the first level to show and then runs the level-up move
 * and the teaser. From there OnScroll decides when the teaser changes or leaves. The `shown` flag
 * gates the teaser, and the two tween handles let OnScroll ignore movement that the code itself
 * started. Rows, teasers and scroll arithmetic rely on row i being level i, counted from 0.
 */
#include "progression/seasons/seasons_manager.h"

#include <fmt/format.h>

#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "net/requests/request_handler_manager.h"
#include "progression/challenges/challenges_manager.h"
#include "progression/challenges/reward_challenge_toggle.h"
#include "progression/seasons/season_claim.h"
#include "progression/seasons/season_reward_section_prefab.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"

REGISTER_BEHAVIOUR(SeasonsManager);

namespace {

namespace UIData = DataManager::UIData;

// Counted from 0, so 6 is the seventh row. The levels must ascend, because SetSeasonRewards walks
// them with a cursor that only moves forward; a level beyond the season's end gives no teaser.
constexpr int kTeasedLevels[] = {6, 13, 18, 20};

int LevelCount() {
  return UIData::seasonObject ? static_cast<int>(UIData::seasonObject->seasonRewards.size()) : 0;
}

}  // namespace

std::string SeasonTimeLeftText(std::int64_t endMillis, base::TimePoint now) {
  using namespace std::chrono;
  // A season past its end counts as zero left, not as a negative time. With 90,000,000 ms left,
  // that is 25 hours: 1 day and 1 hour. With 5,400,000 ms the days are 0 and the text gives 1 hour
  // and 30 minutes.
  const auto left = milliseconds(std::max<std::int64_t>(endMillis - base::ToUnixMilliseconds(now), 0));
  const auto days = duration_cast<hours>(left).count() / 24;
  const auto hoursLeft = duration_cast<hours>(left).count() % 24;
  const auto minutesLeft = duration_cast<minutes>(left).count() % 60;
  if (days > 0) {
    return LanguageUtils::GetSmartString(
        "Season_Time_Days", {{"days", std::to_string(days)}, {"hours", std::to_string(hoursLeft)}});
  }
  return LanguageUtils::GetSmartString("Challenges_Time_Left", {{"hours", std::to_string(hoursLeft)},
                                                                {"minutes", std::to_string(minutesLeft)}});
}

void SeasonsManager::OnCreate() {
  // The first instance stays; a second one destroys its object and returns before it connects its
  // handlers.
  if (Instance) return GetObject().Destroy();
  Instance = this;
  rewardTeaser.OnClick().Add(this, &SeasonsManager::TeaserRewardButtonFunction);
  skipButton.OnClick().Add(this, &SeasonsManager::OpenSeasonEndedPopup);
  scrollView.Signal("contentYChanged").Add(this, &SeasonsManager::OnScroll);
}

void SeasonsManager::OnStart() {
  Init();
  SetSeasonEnded();
}

void SeasonsManager::OnDestroy() { engine::KillTweens(rewardTeaser); }

void SeasonsManager::Init() {
  rewardTeaser.SetActive(false);
  if (!UIData::seasonObject) return;
  timerText.SetText(SeasonTimeLeftText(UIData::seasonRefreshTimeLeft, engine::Now()));
  // The data counts seasons from 0: season 0 is shown as 1.
  seasonNoText.SetText(LanguageUtils::GetSmartString(
      "Season_Number", {{"number", std::to_string(UIData::seasonObject->seasonNumber + 1)}}));
}

void SeasonsManager::SetSeasonEnded() {
  // Without a season object the season counts as running, so the countdown and the back button
  // stay. Once it has ended, the skip button takes the back button's place.
  const bool ended = UIData::seasonObject && !UIData::seasonObject->isCurrentSeason;
  timerCountdown.SetActive(!ended);
  timerEnded.SetActive(ended);
  skipButton.SetActive(ended);
  backButton.SetActive(!ended);
  if (!ended) return;
  if (const auto toggle = GetObject().GetInChildren<RewardChallengeToggle>())
    toggle->GetChallengesToggle().SetInteractable(false);
}

void SeasonsManager::SetSeasonRewards() {
  shown = true;
  Init();
  DestroyScrollContent();
  if (!UIData::seasonObject) return;
  const SeasonObject& season = *UIData::seasonObject;
  engine::Instantiate(headerTemplate, content);
  teaserRewardsList.clear();
  teaserIndexes.assign(std::begin(kTeasedLevels), std::end(kTeasedLevels));
  std::size_t cursor = 0;
  const int levels = LevelCount();
  for (int level = 0; level < levels; ++level) {
    const auto row = engine::Instantiate<SeasonRewardSectionPrefab>(rowTemplate, content);
    // The last level has no next one and passes false. Both reward lists are read with the same
    // index, so premiumRewards needs at least as many entries as seasonRewards.
    const bool nextClaimed = level + 1 < levels && season.seasonRewards[level + 1].rewardClaimed;
    row->SetSeasonRewards(season.seasonRewards[level], season.premiumRewards[level], level, nextClaimed);
    rows.push_back(row);
    if (cursor < teaserIndexes.size() && level == teaserIndexes[cursor]) {
      TeaserRewardDetails teaser{
          .index = level, .rewardImage = row->GetRewardImage(true), .label = row->GetRewardLabel(true)};
      const SeasonRewardObject& premium = season.premiumRewards[level];
      if (premium.rewardType == static_cast<int>(SeasonRewardType::BAG)) {
        // Content that cannot be decoded leaves bagType at -1, and SetTeaserReward then falls back
        // to the row's label.
        if (const auto bag = base::Decode<SeasonBagDetails>(premium.content, "a season bag")) {
          teaser.bagType = UIData::GetBagType(bag->bagType);
          teaser.tier = bag->tier;
        }
      }
      teaserRewardsList.push_back(teaser);
      ++cursor;
    }
  }
  // The mark frames the highest level reached, or the one before while a level-up is still to be shown.
  const int reached = std::clamp(UIData::seasonRewardProgress, 0, levels - 1);
  // With progress 7 and the animation pending, row 6 is framed here and NewRewardUnlockedAnim
  // carries the mark on to row 7. At progress 0 there is no row above, so row 0 is framed either
  // way.
  const int framed = UIData::rewardUnlockAnimPlay ? std::max(reached - 1, 0) : reached;
  marker = engine::Instantiate(markerTemplate, rows[framed]->GetObject());
  scrolling = StartRoutine(DelayedScroll());
}

void SeasonsManager::DestroyScrollContent() {
  for (const engine::Object& child : content.Children()) child.Destroy();
  rows.clear();
  marker = {};
}

// Turns the view's progress round: 1 is the first level's end of the list and 0 the last level's,
// so the position falls as the levels rise.
float SeasonsManager::ScrollPosition() const { return 1 - scrollView.Progress().y; }

void SeasonsManager::SetScrollPosition(float pos) {
  scrollView.SetProgress({0, 1 - std::clamp(pos, 0.0f, 1.0f)});
}

engine::Routine SeasonsManager::DelayedScroll() {
  const SeasonObject& season = *UIData::seasonObject;
  const int levels = LevelCount();
  const int first = SeasonClaim::FirstLevelToShow(season);
  // With 21 levels and level 5 as the first to show, the target is 16 / 21, about 0.76; level 0
  // gives 1, where the tween starts. It is worked out before the first wait, so the season
  // reference is not used after a suspension.
  const float target = static_cast<float>(levels - first) / static_cast<float>(levels);
  co_await engine::EndOfFrame();
  scrollTween.Kill();
  scrollTween = engine::TweenNumber(this, 1, target, 1, [this](float pos) { SetScrollPosition(pos); });
  co_await scrollTween;
  // The other side of the screen may have been opened while this routine waited.
  if (!shown) co_return HideTeaser();
  NewRewardUnlockedAnim();
  TeaserRewardAnimation();
}

void SeasonsManager::NewRewardUnlockedAnim() {
  if (!UIData::rewardUnlockAnimPlay || !marker || rows.empty()) return;
  const int reached = std::clamp(UIData::seasonRewardProgress, 0, static_cast<int>(rows.size()) - 1);
  const auto& row = rows[reached];
  // From the row above to the new one.
  const engine::Widget mark = marker.As<engine::Widget>();
  // The mark changes parent without a visible jump: with the offset cleared, `rest` is its place
  // on the new row, and from - rest puts it back where it was. Moving from 300 to 200, the offset
  // starts at 100 and the tween brings it to 0.
  const Vec2 from = mark.Position();
  marker.SetParent(row->GetObject());
  mark.SetOffset({});
  const Vec2 rest = mark.Position();
  mark.SetOffset(from - rest);
  engine::OffsetTo(mark, {}, 0.75f);
  row->RewardUnclockedAnim();
  // Cleared once played, so the next rebuild frames the reached row at once.
  UIData::rewardUnlockAnimPlay = false;
}

void SeasonsManager::TeaserRewardAnimation() {
  if (!shown || teaserRewardsList.empty()) return;
  const float height = rewardTeaser.Size().y;
  rewardTeaser.SetInteractable(false);
  // Earlier movement is stopped first, or two tweens would pull at the same offset. The text and
  // picture change while the teaser is moved out by its own height, and the button reacts again
  // only once it has slid back, about 0.41 seconds later.
  teaserTween.Kill();
  engine::KillTweens(rewardTeaser);
  rewardTeaser.SetActive(true);
  teaserTween = engine::Sequence(this)
                    .Append(engine::OffsetTo(rewardTeaser, {0, -height}, 0.1f))
                    .AppendCallback([this] { SetTeaserReward(); })
                    .AppendInterval(0.11f)
                    .Append(engine::OffsetTo(rewardTeaser, {}, 0.2f))
                    .AppendCallback([this] { rewardTeaser.SetInteractable(true); });
}

void SeasonsManager::SetTeaserReward() {
  const float d = 1 - ScrollPosition();
  const int levels = LevelCount();
  // Turns the scroll into a level. With 21 levels the start gives 0.05 * 20 - 0.3 = 0.7 and picks
  // level 6, halfway gives 0.525 * 20 - 0.3 = 10.2 and picks 13, and the end gives 19.7 and picks
  // 20. The search relies on the teasers being in ascending order.
  const float x = (d < 0 ? 0.05f : std::min(d, 1.0f) * 0.95f + 0.05f) * static_cast<float>(levels - 1) - 0.3f;
  const auto found = std::ranges::find_if(teaserRewardsList, [x](const auto& t) { return t.index >= x; });
  if (found == teaserRewardsList.end()) return;
  currentTeaserIndex = static_cast<int>(found - teaserRewardsList.begin());
  const TeaserRewardDetails& teaser = *found;
  std::string text;
  if (teaser.bagType < 0) {
    // Whatever the reward, as its row names it: a card's content is no text for the player.
    text = teaser.label;
  } else if (teaser.index == levels - 1) {
    text = LanguageUtils::GetLocaleString("Premium_Season_Bag");
  } else {
    // Named by its own type: not every teased bag is a pro one.
    // The language sets the colon: French with a space before it, Chinese full width.
    text = LanguageUtils::GetSmartString(
        "Season_Bag_Tier_Named",
        {{"tier", std::to_string(teaser.tier)},
         {"bag", LanguageUtils::GetLocaleString(UIConstants::bagTypesLocaliseKey.at(teaser.bagType))}});
  }
  teaserText.SetText(text);
  teaserPicture.SetPicture(teaser.rewardImage);
}

void SeasonsManager::OnScroll() {
  if (!shown || teaserRewardsList.empty() || scrollTween.IsActive() || teaserTween.IsActive()) return;
  const float p = ScrollPosition();
  const int levels = LevelCount();
  // The index survives a rebuild, and the new list may be shorter.
  const int current = std::clamp(currentTeaserIndex, 0, static_cast<int>(teaserRewardsList.size()) - 1);
  if (p <= 0.001f) return SlideTeaserAway();
  // A position above the previous teaser's means the player has gone back before that level; one
  // below the current teaser's means the current level is passed. In between, the teaser stays,
  // and is only brought back if it was hidden.
  if (current > 0 && p > SeasonClaim::ScrollPosFor(teaserRewardsList[current - 1].index, levels))
    return TeaserRewardAnimation();
  if (current + 1 < std::ssize(teaserRewardsList) &&
      p < SeasonClaim::ScrollPosFor(teaserRewardsList[current].index, levels))
    TeaserRewardAnimation();
  else if (!rewardTeaser.IsActive())
    TeaserRewardAnimation();
}

void SeasonsManager::SlideTeaserAway() {
  if (!rewardTeaser.IsActive() || teaserTween.IsActive()) return;
  // The offset remains after the slide, so the next TeaserRewardAnimation starts from there.
  // HideTeaser, which can stop a slide halfway, sets it back to zero.
  teaserTween = engine::OffsetTo(rewardTeaser, {0, -rewardTeaser.Size().y}, 0.1f).OnComplete(this, [this] {
    rewardTeaser.SetActive(false);
  });
}

void SeasonsManager::HideTeaser() {
  shown = false;
  teaserTween.Kill();
  scrollTween.Kill();
  engine::KillTweens(rewardTeaser);
  rewardTeaser.SetActive(false);
  rewardTeaser.SetOffset({});
}

void SeasonsManager::TeaserRewardButtonFunction() {
  if (teaserRewardsList.empty()) return;
  rewardTeaser.SetInteractable(false);
  const int current = std::clamp(currentTeaserIndex, 0, static_cast<int>(teaserRewardsList.size()) - 1);
  const bool last = current == std::ssize(teaserRewardsList) - 1;
  // The scroll aims one level past the teased one, so that OnScroll finds that teaser behind it
  // and moves to the next. From the last teaser it runs to the end, where OnScroll slides the
  // teaser away.
  const float target =
      last ? 0 : SeasonClaim::ScrollPosFor(teaserRewardsList[current].index + 1, LevelCount());
  scrollTween.Kill();
  // OnScroll ignores changes while this tween is active, hence the call on completion.
  scrollTween = engine::TweenNumber(this, ScrollPosition(), target, 1, [this](float pos) {
                  SetScrollPosition(pos);
                }).OnComplete(this, [this] { OnScroll(); });
}

void SeasonsManager::EnableClaimRewardAnim(int rewardLevel, bool isPremium) {
  // Here rewardLevel is the row's own index; one outside the list is ignored.
  if (rewardLevel >= 0 && rewardLevel < std::ssize(rows) && rows[rewardLevel])
    rows[rewardLevel]->EnableClaimRewardAnim(isPremium);
}

void SeasonsManager::DisableRewardedAdButton(int rewardLevel) {
  // A rewardLevel of 5 means row 3; for 1 the result is -1 and nothing happens.
  const int previous = rewardLevel - 2;
  if (rewardLevel > 0 && previous >= 0 && previous < std::ssize(rows) && rows[previous])
    rows[previous]->DisableRewardedAdButton();
}

void SeasonsManager::OpenSeasonEndedPopup() {
  const auto popups = UI::DependencyManager::instance;
  if (!popups) return;
  const engine::Object popup = popups->OpenPopup(GenericPopupManager::GetGenericPopup(), true);
  // The popup may outlast this screen, so YES is tied to this object's lifetime, while NO looks
  // the popup manager up again when pressed.
  GenericPopupBasicBuilder(popup)
      .SetHeading(LanguageUtils::GetLocaleString("Season_Ended"))
      .SetDescription(LanguageUtils::GetLocaleString("Season_has_already_ended_make_sure_to_collect"))
      .SetLeftButton(LanguageUtils::GetLocaleString("NO"), ButtonState::RED,
                     [] {
                       if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup();
                     })
      .SetRightButton(LanguageUtils::GetLocaleString("YES"), ButtonState::BLUE,
                      base::WhileAlive(this, [this] { SkipButtonFunction(); }));
}

void SeasonsManager::SkipButtonFunction() {
  if (const auto popups = UI::DependencyManager::instance; popups && popups->HasPopup()) popups->ClosePopup();
  if (const auto challenges = ChallengesManager::Instance) challenges->BackButtonFunction();
  RequestHandlerManager::SendRequest(NetworkConstants::REMOVE_PREVIOUS_SEASON_DETAILS);
}
