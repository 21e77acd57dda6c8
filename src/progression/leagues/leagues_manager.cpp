#include "progression/leagues/leagues_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads_analytics/analytics/leaderboard_events.h"
#include "core/session/data_manager.h"
#include "progression/leagues/league_button.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(LeagueCard);
REGISTER_BEHAVIOUR(LeaguesManager);

namespace {

namespace UIData = DataManager::UIData;
using Leagues::Move;

constexpr Color kActiveColor = Color::FromRgb(0x94E53F);
constexpr Color kDeactiveColor = Color::FromRgb(0x2047CC);
constexpr Color kPromotedColor = Color::FromRgb(0x9DFA7C);
constexpr Color kDemotedColor = Color::FromRgb(0xFAE17C);
constexpr float kBarSeconds = 0.35f;
constexpr int kClimbQuarterMs = 175, kFallQuarterMs = 250, kFinalQuarterMs = 200;

// The home tabs hide behind the ladder, and come back with it.
void ShowHomeTabs(bool shown) {
  if (const auto home = ZureVodorDependencyManager::Instance) {
    home->currentPanel.SetActive(shown);
    home->bottomPanel.SetActive(shown);
  }
}

}  // namespace

// ---- A card

void LeagueCard::SetLeagueCard(const std::string& leagueName, const std::string& colorCode, int leagueIndex,
                               int oldIndex) {
  leagueNameText.SetText(Leagues::LeagueName(leagueName));
  if (const auto colour = Leagues::ParseHtmlColour(colorCode)) leagueCardImage.SetColor(*colour);
  GetObject().Set("emblem", Leagues::EmblemOf(leagueIndex));
  const bool reached = leagueIndex <= oldIndex;
  GetObject().Set("reached", reached);
  GetObject().Set("filled", reached);
  GetObject().Set("circleColor", reached ? kActiveColor : kDeactiveColor);
  // The lowest league has nothing below it to join.
  fill.SetActive(leagueIndex > 0);
  GetObject().SetName(fmt::format("league{}", leagueIndex));
}

void LeagueCard::LeagueReached(bool reached) const {
  // A climb's step takes 0.7 of the time, a fall's the whole: the circle grows over half of it and flashes
  // white over a quarter and back over another.
  const int quarter = reached ? kClimbQuarterMs : kFallQuarterMs;
  GetObject().Set("circleAtOnce", false);
  GetObject().Set("circleQuarter", quarter);
  GetObject().Set("reached", reached);
  GetObject().Set("circleColor", reached ? kActiveColor : kDeactiveColor);
  GetObject().Set("flashes", GetObject().Property("flashes").As<int>() + 1);
  if (!reached) return;
  // Only a climb lights the plate, swelling it, and rings.
  FlashPlate(quarter, true);
  Sound::Play(AudioConstants::BELL_1);
}

void LeagueCard::LeagueLeftAtOnce() const {
  GetObject().Set("circleAtOnce", true);
  GetObject().Set("reached", false);
  GetObject().Set("circleColor", kDeactiveColor);
}

void LeagueCard::FinalNewLeagueBlinkAnim() const {
  // A tenth of a second after the last bar's own flash, the plate alone goes white and back, 0.2 s each way.
  engine::After(this, 0.1f, [this] { FlashPlate(kFinalQuarterMs, false); });
  Sound::Play(AudioConstants::BELL_2);
}

void LeagueCard::FlashPlate(int quarterMs, bool swell) const {
  GetObject().Set("plateQuarter", quarterMs);
  GetObject().Set("plateSwells", swell);
  GetObject().Set("plateFlashes", GetObject().Property("plateFlashes").As<int>() + 1);
}

// ---- The ladder

void LeaguesManager::OnCreate() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  backButton.OnClick().Add(this, &LeaguesManager::BackButtonFunction);
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Add(this, &LeaguesManager::OnBackKey);
}

void LeaguesManager::OnStart() {
  ShowHomeTabs(false);
  InstantiateLeagueCards();
  StartRoutine(PlayTransitionAnimation());
}

void LeaguesManager::OnDestroy() {
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Remove(this, &LeaguesManager::OnBackKey);
  // However the ladder ends, the move it showed is not shown again.
  UpdateCurrentLeague();
  ShowHomeTabs(true);
}

void LeaguesManager::UpdateCurrentLeague() {
  UIData::oldLeagueIndex = UIData::newLeagueIndex;
  LeagueButton::ladderQueued = false;
}

void LeaguesManager::InstantiateLeagueCards() {
  const int count = static_cast<int>(UIData::leagueNameList.size());
  oldIndex = std::clamp(UIData::oldLeagueIndex, 0, std::max(count - 1, 0));
  newIndex = std::clamp(UIData::newLeagueIndex, 0, std::max(count - 1, 0));
  Sound::Play(AudioConstants::WOOSH);
  scrollView.SetProgress({0, 0});
  scrollView.Set("interactive", false);
  for (int i = 0; i < count; ++i) {
    const auto card = engine::Instantiate<LeagueCard>(cardTemplate, leaguesParent);
    // The highest league ends first.
    card->GetObject().SetSiblingIndex(0);
    const std::string colour =
        i < std::ssize(UIData::colorCodeList) ? UIData::colorCodeList[i] : std::string();
    card->SetLeagueCard(UIData::leagueNameList[i], colour, i, oldIndex);
    cards.push_back(card);
  }
}

void LeaguesManager::SetProfileImage() {
  if (UIData::playerProfile) profilePicture.SetPicture(UIData::playerProfile);
  leaguesParent.As<engine::Widget>().LayOutNow();
  if (!cards.empty()) profile.SetPosition(cards[oldIndex]->Circle().Position());
}

engine::Tween LeaguesManager::ScrollTo(float progress, float seconds) {
  return engine::TweenNumber(this, scrollView.Progress().y, progress, seconds, [this](float at) {
    scrollView.SetProgress({0, at});
  });
}

engine::Routine LeaguesManager::PlayTransitionAnimation() {
  // The panel grows in from nothing, and a point of a panel of no size maps back to nowhere: the marker goes
  // onto its circle once the panel has a size.
  co_await engine::Until([this] { return GetObject().As<engine::Widget>().Scale().x > 0.01f; });
  SetProfileImage();
  const int count = static_cast<int>(cards.size());
  Sound::Play(AudioConstants::SCROLL_ENTRY, 0.8f);
  const engine::Tween scroll =
      ScrollTo(Leagues::LadderProgress(oldIndex, count), 0.5f * (count - oldIndex) * 0.22f)
          .SetDelay(0.8f)
          .SetEase(engine::Ease::OutBack, 0.7f);
  FirebaseUtilsUI::LeagueEvents::LeagueEvent();
  co_await engine::Seconds(0.5f);
  for (int i = count - 1; i >= 0; --i) {
    cards[i]->PlayTransitionAnimation();
    co_await engine::Seconds(0.05f);
  }
  co_await scroll;
  Sound::Stop(AudioConstants::SCROLL_ENTRY);
  switch (Leagues::MoveBetween(oldIndex, newIndex)) {
    case Move::PROMOTED: co_await StartRoutine(PlayPromotedAnimation()); break;
    case Move::DEMOTED: co_await StartRoutine(PlayDemotedAnimation()); break;
    case Move::NONE: break;
  }
  scrollView.Set("interactive", true);
  idle = true;
}

engine::Routine LeaguesManager::PlayPromotedAnimation() {
  const int steps = newIndex - oldIndex;
  engine::Task scroll;
  for (int league = oldIndex + 1; league <= newIndex; ++league) {
    cards[league]->BarFillAnim(true);
    co_await engine::Seconds(kBarSeconds);
    cards[league]->LeagueReached(true);
    // A climb of more than one league follows the bars up the ladder; one league stays in view.
    if (league == oldIndex + 1 && steps >= 2) scroll = StartRoutine(ScrollPast(newIndex, 1.03f, steps));
  }
  if (scroll.IsRunning()) co_await scroll;
  cards[newIndex]->FinalNewLeagueBlinkAnim();
  co_await StartRoutine(MoveProfile(newIndex, true));
  ResultTextAnim(Move::PROMOTED);
}

engine::Routine LeaguesManager::PlayDemotedAnimation() {
  const int steps = oldIndex - newIndex;
  engine::Task scroll;
  // The league left goes out at once; each league passed on the way down shrinks away as its bar empties.
  cards[oldIndex]->LeagueLeftAtOnce();
  for (int league = oldIndex; league > newIndex; --league) {
    if (league != oldIndex) cards[league]->LeagueReached(false);
    cards[league]->BarFillAnim(false);
    co_await engine::Seconds(kBarSeconds);
    if (league == oldIndex) scroll = StartRoutine(ScrollPast(newIndex, 0.97f, steps));
  }
  if (scroll.IsRunning()) co_await scroll;
  co_await StartRoutine(MoveProfile(newIndex, false));
  ResultTextAnim(Move::DEMOTED);
}

// The list runs a little past the league's place (a share of its normalised distance from the foot), then
// settles on it: four fifths of the time out, one fifth back.
engine::Routine LeaguesManager::ScrollPast(int league, float past, int steps) {
  const float to = Leagues::LadderProgress(league, static_cast<int>(cards.size()));
  const float seconds = static_cast<float>(steps) * 0.5f;
  co_await ScrollTo(Leagues::OvershootProgress(league, static_cast<int>(cards.size()), past), seconds * 0.8f)
      .SetEase(engine::Ease::OutSine);
  co_await ScrollTo(to, seconds * 0.2f).SetEase(engine::Ease::InSine);
}

engine::Routine LeaguesManager::MoveProfile(int league, bool fromBelow) {
  Sound::Play(AudioConstants::HISS);
  const Vec2 target = cards[league]->Circle().Position();
  // Past the circle by a third of the marker, then back onto it.
  const Vec2 past = target + Vec2(0, (fromBelow ? 1 : -1) * profile.Size().y / 3);
  co_await engine::MoveTo(profile, past, 0.8f).SetEase(engine::Ease::OutSine);
  co_await engine::MoveTo(profile, target, 0.2f).SetEase(engine::Ease::InSine);
}

void LeaguesManager::ResultTextAnim(Move move) {
  playedMove = move;
  const bool demoted = move == Move::DEMOTED;
  resultText.SetText(LanguageUtils::GetLocaleString(demoted ? "League_Demoted" : "League_Promoted"));
  resultText.SetColor(demoted ? kDemotedColor : kPromotedColor);
  resultText.Set("shown", true);
  Sound::Play(demoted ? AudioConstants::SOCIAL : AudioConstants::PLAYER_SELECTED);
}

void LeaguesManager::OnBackKey() {
  const auto popups = UI::DependencyManager::instance;
  popups->HasPopup() ? popups->ClosePopup() : BackButtonFunction();
}

void LeaguesManager::BackButtonFunction() {
  if (std::exchange(closing, true)) return;
  Sound::Play(AudioConstants::BACK);
  UpdateCurrentLeague();
  if (const auto button = LeagueButton::Instance) {
    const int current = UIData::newLeagueIndex;
    if (current >= 0 && current < std::ssize(UIData::leagueNameList))
      button->SetButton(UIData::leagueNameList[current],
                        current < std::ssize(UIData::colorCodeList) ? UIData::colorCodeList[current] : "");
  }
  // It shrinks away over half a second, fading from a quarter of a second on; it is gone before the fade
  // ends.
  const engine::Widget panel = GetObject().As<engine::Widget>();
  engine::FadeTo(panel, 0, 0.5f).SetDelay(0.25f);
  engine::ScaleTo(panel, 0, 0.5f).SetEase(engine::Ease::InBack).OnComplete(this, [this] {
    GetObject().Destroy();
  });
}
