/*
 * Shows the player's balances, level and picture, and counts the numbers up or down when the
 * profile changes. OnEnable writes the starting values and subscribes to the coin and gem events;
 * each event leads through UpdateCurrency to Count, which reads the number on show and runs
 * LerpValue from there to the new balance. The text field itself is thus the starting point of a
 * count, and OnDisable ends the subscriptions.
 */
#include "ui/home/top_bar/top_panel.h"

#include <cmath>

#include "ads_analytics/analytics/screen_events.h"
#include "base/log.h"
#include "base/text.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/time.h"
#include "ui/animations/progress.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TopPanel);

namespace UIData = DataManager::UIData;

namespace {

constexpr float kCountSeconds = 1.25f;
constexpr float kFirstGlintDelay = 5;

// The counter shows the balance grouped as the language writes it ("12,500", "12.500", "12 500" with a narrow
// or a plain no-break space), or the bare number that a flight writes.
std::optional<std::int64_t> TryParseClean(const std::string& shown) {
  // All the separators go, so "12,500" and "12.500" both become "12500". That suits whole numbers
  // only: a decimal point would be dropped as well.
  std::string cleaned = shown;
  for (const std::string_view ornament : {",", ".", "\u202F", "\u00A0", "$", "₹", " "})
    cleaned = base::ReplaceAll(cleaned, ornament, "");
  const auto number = base::ParseNumber<std::int64_t>(base::Trim(cleaned));
  if (!number) base::log::Error("Cannot parse '{}' as integer. Cleaned value: '{}'", shown, cleaned);
  return number;
}

// The result screen goes on to show what the match changed, so its bar starts from before it.
const UserDetails& ShownPlayer() {
  const bool isResult = GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_END);
  return isResult ? UIData::previousPlayerDetails : UIData::playerDetails;
}

}  // namespace

void TopPanel::OnCreate() {
  // A new bar removes the one before it, so that `instance` refers to the latest.
  if (instance) instance->Remove();
  instance = this;
  profileButton.OnClick().Add(this, &TopPanel::SpawnProfile);
  for (const engine::Button& button : {premiumCurrencyButton, generalCurrencyButton}) {
    button.OnClick().Add(this, [] { Sound::Play(AudioConstants::NAVIGATION); });
  }
}

void TopPanel::OnEnable() {
  // Balances may have changed while the bar was disabled and not listening, so the fields are
  // written afresh instead of counted.
  coinsField.SetText(engine::LocaliseNumber(UIData::playerDetails.currentCoins));
  // On the result a level-up's gems join the bar as they are collected.
  cashField.SetText(engine::LocaliseNumber(ShownPlayer().cash));
  topPanelUserSetter->SetUserDetails(ShownPlayer().level, ShownPlayer().xpFill);
  glints = Every(kFirstGlintDelay, animRepeatTime, [this] { StartRoutine(GlareCoroutine()); });
  UIData::coinChange.Add(this, &TopPanel::CoinChange);
  UIData::gemChange.Add(this, &TopPanel::GemChange);
}

void TopPanel::OnDisable() {
  glints.Stop();
  UIData::coinChange.RemoveAll(this);
  UIData::gemChange.RemoveAll(this);
}

void TopPanel::UpdateCurrency(int currencyType) {
  if (currencyType == kCoins) {
    Count(coinsField, UIData::playerDetails.currentCoins, coinCount);
  } else if (currencyType == kGems) {
    // The target is the present balance even on the result screen, where OnEnable showed the
    // earlier one. The count then runs from the old number to the new.
    Count(cashField, UIData::playerDetails.cash, gemCount);
  } else {
    base::log::Warning("Unknown currency type: {}", currencyType);
  }
}

void TopPanel::Count(const engine::Text& field, std::int64_t balance, engine::Task& count) {
  const auto shown = TryParseClean(field.GetText());
  // When the text cannot be read there is no start to count from, so the field and a count under
  // way are left as they are.
  if (!shown) return;
  // Two routines would otherwise write to the same field in turn. The text keeps the number that
  // the stopped count had reached, and the new one goes on from it.
  count.Stop();
  count = StartRoutine(LerpValue(*shown, balance, field));
}

engine::Routine TopPanel::LerpValue(std::int64_t start, std::int64_t end, engine::Text field) {
  return Progress(start == end ? 0 : kCountSeconds, [=](double t) {
    // A double would round the largest balances up and out of range.
    const long double between = std::lerp(static_cast<long double>(start), end, t);
    // Values on the way are rounded down, and the end is written as the exact integer. From 1000
    // to 1500 the halfway text is 1250; from 1000 to 1001 it stays at 1000 until the end.
    field.SetText(engine::LocaliseNumber(t < 1 ? static_cast<std::int64_t>(std::floor(between)) : end));
  });
}

engine::Routine TopPanel::GlareCoroutine() {
  gemAnim->Play("Glint");
  // The gems glint first and the coins follow after `animWait` seconds.
  co_await engine::Seconds(animWait);
  coinAnim->Play("Glint");
}

void TopPanel::UpdateLevel() {
  // This reads the present profile, not ShownPlayer, so on the result screen the ring moves from
  // the state before the match to the one after it.
  topPanelUserSetter->UpdateUserLevelXP(UIData::playerDetails.level, UIData::playerDetails.xpFill);
}

void TopPanel::SpawnProfile() {
  constexpr int kProfileOption = 0;
  // The button is off before the popup opens, so a second tap cannot open another. It stays off
  // until EnableDisableProfileButton(true) is called.
  EnableDisableProfileButton(false);
  UI::DependencyManager::instance->OpenPopup(profilePanel, true);
  FirebaseUtilsUI::ScreenEvents::landingPageOptionClicked = kProfileOption;
  FirebaseUtilsUI::ScreenEvents::LandingPageEvent(kProfileOption);
  Sound::Play(AudioConstants::NAVIGATION);
}
