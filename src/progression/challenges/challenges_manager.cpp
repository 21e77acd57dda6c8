#include "progression/challenges/challenges_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/screen_events.h"
#include "ads_analytics/analytics/season_n_challenges_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "engine/time.h"
#include "progression/challenges/challenges_animation_manager.h"
#include "progression/challenges/challenges_button.h"
#include "progression/challenges/challenges_prefab.h"
#include "progression/challenges/medal_level.h"
#include "progression/spin_wheel/spin_wheel_button.h"
#include "ui/home/home_data.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ChallengesManager);

namespace {

namespace UIData = DataManager::UIData;

constexpr Color kSeasonCompletedText = Color::FromRgb(0xFFCA6C);
constexpr char kClaimedIcon[] = "claimed_icon";

engine::Picture ChallengesSprite(std::string_view name) {
  const auto& atlases = SpriteAtlasManager::Instance();
  return atlases ? atlases->GetSprite("Challenges", name).picture : engine::Picture();
}

int LevelCount() {
  return UIData::seasonObject ? static_cast<int>(UIData::seasonObject->seasonRewards.size()) : 0;
}

bool Sorted(const ChallengeObject& a, const ChallengeObject& b) {
  return static_cast<int>(a.GetChallengeState()) < static_cast<int>(b.GetChallengeState());
}

// The home tabs hide behind the screen, and come back with it.
void ShowHomeTabs(bool shown) {
  if (const auto home = ZureVodorDependencyManager::Instance) {
    home->currentPanel.SetActive(shown);
    home->bottomPanel.SetActive(shown);
  }
}

}  // namespace

TimeLeft TimeToReset(base::TimePoint now) {
  constexpr std::int64_t kDay = 24 * 60 * 60;
  const std::int64_t left = kDay - base::ToUnixSeconds(now) % kDay;
  return {.hours = left / 3600, .minutes = left % 3600 / 60};
}

void ChallengesManager::OnCreate() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  backButton.OnClick().Add(this, &ChallengesManager::BackButtonFunction);
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Add(this, &ChallengesManager::OnBackKey);
}

void ChallengesManager::OnStart() {
  Sound::Play(AudioConstants::WOOSH_1);
  ShowHomeTabs(false);
  SetProgress();
  lockedChallengesState = GetLockedChallengesState();
  // The switch at the foot builds the side that the screen opens on; the list is reported as it will show.
  std::ranges::stable_sort(UIData::challengesObjectList, Sorted);
  FirebaseUtilsUI::SeasonNChallengesEvents::ChallengePageEvent(
      UIData::challengesObjectList, UIData::medalsCount,
      static_cast<int>(TimeToReset(engine::Now()).hours % 24));
}

void ChallengesManager::OnDestroy() {
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Remove(this, &ChallengesManager::OnBackKey);
  // However the screen goes, a restart or a bag's scene too, the cards that it was to redraw go with it: one
  // left over would stand at the head of the next screen's queue, ahead of a claim made there.
  if (Instance.Get() == this) UIData::challengeRefreshQueue.clear();
}

ChallengesManager::LockedChallengesState ChallengesManager::GetLockedChallengesState() const {
  // An unbought offer keeps its card for as long as it is priced, however often the list is built.
  if (lockedCard) return LockedChallengesState::appeared;
  return UIData::unlockChallengesGemCount > 0 ? LockedChallengesState::unlocked
                                              : LockedChallengesState::locked;
}

void ChallengesManager::SetProgress() {
  SetRewardLevel();
  SetSlider();
}

void ChallengesManager::SetRewardLevel() {
  const int level = UIData::seasonRewardProgress;
  const bool completed = level >= LevelCount() - 1;
  levelText.SetActive(!completed);
  if (completed) return rewardLevelImage.SetPicture(ChallengesSprite(kClaimedIcon));
  const auto& icons = NonRetina::rewardLevelIcons;
  rewardLevelImage.SetPicture(ChallengesSprite(icons[Progression::BadgeIndex(level, std::ssize(icons))]));
  levelText.SetText(std::to_string(level + 1));
}

void ChallengesManager::SetSlider() {
  const bool completed = UIData::seasonRewardProgress >= LevelCount() - 1;
  const float fill = Clamp01(UIData::GetSliderFill());
  medalText.SetText(UIData::GetSliderMedalText());
  medalBar.Set("tint", completed ? Color::FromRgb(0xA259FF) : Color::FromRgb(0x2F92FF));
  medalFill.SetFillAmount(fill);
  medalText.SetColor(completed ? kSeasonCompletedText : Color{});
}

void ChallengesManager::InstantiateChallenges() {
  DestroyScrollContent();
  // The season pass shares the list and clears it, offer and all: the offer comes back while it is priced.
  lockedChallengesState = GetLockedChallengesState();
  scrollView.Set("loading", !UIData::seasonObject);
  std::ranges::stable_sort(UIData::challengesObjectList, Sorted);
  for (const ChallengeObject& achievement : UIData::achievementObjectList) AddCard(achievement, true);
  // With nothing to list, the list says so rather than showing a lone reset row.
  if (!UIData::challengesObjectList.empty() || lockedChallengesState != LockedChallengesState::locked) {
    const engine::Object timer = engine::Instantiate(refreshTimerTemplate, content);
    const TimeLeft left = TimeToReset(engine::Now());
    timer.Set("timeLeft", LanguageUtils::GetSmartString("Challenges_Time_Left",
                                                        {{"hours", std::to_string(left.hours)},
                                                         {"minutes", std::to_string(left.minutes)}}));
  }
  if (lockedChallengesState != LockedChallengesState::locked) PlaceLockedCard();
  for (const ChallengeObject& challenge : UIData::challengesObjectList) AddCard(challenge, false);
}

// The offer sits just above the first daily challenge.
void ChallengesManager::PlaceLockedCard() {
  if (!lockedCard)
    lockedCard = engine::Instantiate<ChallengesPrefab>(cardTemplate, content);
  else
    lockedCard->GetObject().SetParent(content);
  lockedCard->GetObject().SetAsLastSibling();
  lockedCard->SetLockedState();
  lockedChallengesState = LockedChallengesState::appeared;
}

engine::Ref<ChallengesPrefab> ChallengesManager::AddCard(const ChallengeObject& challenge,
                                                         bool isAchievement) {
  const auto card = engine::Instantiate<ChallengesPrefab>(cardTemplate, content);
  card->SetChallenge(challenge, isAchievement);
  challenges.push_back(card);
  return card;
}

void ChallengesManager::DestroyScrollContent() {
  for (const engine::Object& child : content.Children()) {
    if (!lockedCard || child != lockedCard->GetObject()) child.Destroy();
  }
  challenges.clear();
}

void ChallengesManager::Refresh() {
  SetProgress();
  const LockedChallengesState before = lockedChallengesState;
  lockedChallengesState = GetLockedChallengesState();
  if (lockedChallengesState == LockedChallengesState::unlocked && before != LockedChallengesState::appeared) {
    PlaceLockedCard();
    // Above the first daily challenge.
    const int dailies = static_cast<int>(UIData::challengesObjectList.size());
    lockedCard->GetObject().SetSiblingIndex(static_cast<int>(content.Children().size()) - 1 - dailies);
  }
  UpdateChallenges();
}

void ChallengesManager::UpdateChallenges() {
  auto& queue = UIData::challengeRefreshQueue;
  for (const auto& card : challenges) {
    if (queue.empty()) break;
    if (card && card->Challenge().challengeId == queue.front()) {
      card->SetChallenge(card->Challenge(), card->IsAchievement());
      queue.pop_front();
    }
  }
}

engine::Routine ChallengesManager::InstantiateUnlockedChallenges() {
  const std::vector<ChallengeObject> added = UIData::gemUnlockedChallengesList;
  FirebaseUtilsUI::SeasonNChallengesEvents::UnlockedChallengesNameEvent(added);
  auto& daily = UIData::challengesObjectList;
  daily.insert(daily.end(), added.begin(), added.end());
  // Below the offer, which fades as they come: after the achievements, the reset row and the offer itself.
  const int place = static_cast<int>(UIData::achievementObjectList.size()) + 2;
  for (const ChallengeObject& challenge : added) {
    const auto card = engine::Instantiate<ChallengesPrefab>(cardTemplate, content);
    card->SetChallenge(challenge, false);
    card->GetObject().SetSiblingIndex(place);
    co_await engine::Seconds(0.25f);
    challenges.push_back(card);
  }
}

void ChallengesManager::OnBackKey() {
  const auto popups = UI::DependencyManager::instance;
  popups->HasPopup() ? popups->ClosePopup() : BackButtonFunction();
}

void ChallengesManager::DestroyThis() {
  closing = true;
  ShowHomeTabs(true);
  // What the screen may have changed while it covered home: a prize of the wheel, the challenges.
  if (const auto spin = SpinWheelButton::Instance) spin->Refresh();
  if (const auto button = ChallengesButton::Instance) button->Refresh();
  if (const auto home = HomeScreen::HomeData::Instance) home->Refresh();
  GetObject().Destroy();
}

void ChallengesManager::BackButtonFunction() {
  if (std::exchange(closing, true)) return;
  auto close = base::WhileAlive(this, [this] {
    Sound::Play(AudioConstants::BACK);
    DestroyThis();
    FirebaseUtilsUI::ScreenEvents::ScreenView("Home");
  });
  const auto& ads = AdManager::Instance();
  if (!ads) return close();
  ads->GetInterstitial().ShowInterstitialAd(close, InterstitialAdTransition::OTHER_MISC_TRANSITIONS,
                                            "Season_Spin");
}
