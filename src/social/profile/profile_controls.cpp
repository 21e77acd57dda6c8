/*
 * Gives the profile screens their small controls and drives a developers' bench that tries some of
 * them out. The controls connect their buttons to their own methods and share no state with one
 * another. The bench finds the row and the tab through its object fields and passes over them when
 * they are absent. Its marker reads the tab's animation every frame, until that ends or a tap
 * settles tab and marker together.
 */
#include "social/profile/profile_controls.h"

#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "identity/country/user_country.h"
#include "platform/device/device.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "social/profile/profile_settings.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ChatWithUs);
REGISTER_BEHAVIOUR(CloseProfile);
REGISTER_BEHAVIOUR(ChangeUserDetails);
REGISTER_BEHAVIOUR(ProfileBench);

// Taken off again while the page is hidden, so that a page shown twice opens the browser once.
void ChatWithUs::OnEnable() { chatButton.OnClick().Add(this, &ChatWithUs::OpenSupportPage); }

void ChatWithUs::OnDisable() {
  // The button may already be gone when the page is taken down, and then there is nothing to
  // disconnect.
  if (chatButton) chatButton.OnClick().Remove(this, &ChatWithUs::OpenSupportPage);
}

void ChatWithUs::OpenSupportPage() {
  Sound::Play(AudioConstants::NAVIGATION_1);
  platform::Get<platform::Device>().OpenUrl(platform::Setting("support_page_url"));
}

void CloseProfile::OnCreate() { button.OnClick().Add(this, &CloseProfile::DeleteProfile); }

void CloseProfile::DeleteProfile() {
  Sound::Play(AudioConstants::BACK);
  // Closes the popup on top and, despite its name, deletes no profile. Without a popup manager
  // only the sound is played.
  if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup();
}

void ChangeUserDetails::OnCreate() {
  editButton.OnClick().Add(this, &ChangeUserDetails::OpenInputField);
  // Matches inputFieldActive, which starts as false.
  changeField.SetActive(false);
}

void ChangeUserDetails::SetUserDetails(std::string_view playerName, float currentXP, float maxXP, int shown) {
  username.SetLiteral(playerName);
  // 60 of 100 XP fills 0.6 of the bar, and 120 of 100 is held at 1. A maximum of zero gives an
  // empty bar instead of a division by zero.
  xpFill.SetFillAmount(maxXP > 0 ? Clamp01(currentXP / maxXP) : 0);
  level.SetLiteral(engine::LocaliseNumber(shown));
}

void ChangeUserDetails::OpenInputField() {
  // Both lines use the flag's old value, so it must be flipped last. On the first tap it is false:
  // the name hides, the field shows, and the flag becomes true.
  username.SetActive(inputFieldActive);
  changeField.SetActive(!inputFieldActive);
  inputFieldActive = !inputFieldActive;
}

void ProfileBench::OnStart() {
  if (const auto row = userDetails.Get<ChangeUserDetails>()) row->SetUserDetails("Robin", 60, 100, 12);
  locateButton.OnClick().Add(this, [] {
    if (const auto& country = UserCountry::Instance()) country->SetCountry();
  });
  settleButton.OnClick().Add(this, &ProfileBench::SettleTab);
  infoRowsButton.OnClick().Add(this, &ProfileBench::ShowInfoRows);
  pageCloseButton.OnClick().Add(this, &ProfileBench::ClosePage);
}

void ProfileBench::ShowInfoRows() {
  // One page at a time: a second tap while it is up does nothing.
  if (page) return;
  pageCover.SetActive(true);
  page = engine::Instantiate<Info>(settingsPage, pageHolder);
  if (!page) return;
  using LanguageUtils::GetLocaleString;
  page->SubTitle(GetLocaleString("Bench_Player_Code"), GetLocaleString("Bench_Data_Use"),
                 GetLocaleString("Bench_Rules"), GetLocaleString("Bench_Close_Account"));
  page->SubTitleSet("BRX-0042");
}

void ProfileBench::ClosePage() {
  // This call only plays the closing sound; the page is taken down by the line after it.
  if (page) page->Delete();
  // The whole page, of which the info rows are a part.
  pageHolder.DestroyChildren();
  pageCover.SetActive(false);
}

Vec2 ProfileBench::MarkerEnd(bool right) const {
  if (!right) return {0, 0};
  // The track's width less the marker's: a marker 60 wide in a track of 300 ends at 240 and so
  // stays inside it.
  return {tabMarker.Parent().As<engine::Widget>().Size().x - tabMarker.As<engine::Widget>().Size().x, 0};
}

void ProfileBench::SettleTab() {
  const auto tab = easingTab.Get<ProfileSettingToggle>();
  // Without a running change there is no end to jump to, and the marker stays where it is.
  if (!tab || tab->State() == ToggleAnimations::AnimationState::DEFAULT) return;
  // Read before UpdateState, which resets the state to DEFAULT and with it the direction. OnUpdate
  // then leaves the marker alone.
  const bool selecting = tab->State() == ToggleAnimations::AnimationState::SELECTED;
  tab->UpdateState();
  // The marker goes with the tab, to the end that it was heading for.
  const Vec2 end = MarkerEnd(selecting);
  tabMarker.Set("x", end.x);
  tabMarker.Set("y", end.y);
}

void ProfileBench::OnUpdate() {
  // The marker follows the tab there and back: rightwards while it is chosen, leftwards while it lets go.
  if (const auto tab = easingTab.Get<ProfileSettingToggle>();
      tab && tab->State() != ToggleAnimations::AnimationState::DEFAULT) {
    const bool selecting = tab->State() == ToggleAnimations::AnimationState::SELECTED;
    // The two ends swap with the direction: choosing runs from left to right, letting go from
    // right to left.
    tab->SetPos(tabMarker, MarkerEnd(!selecting), MarkerEnd(selecting));
  }
  const UserDetails& player = DataManager::UIData::playerDetails;
  // An empty country means that no place is known yet, so the line stays blank. Otherwise it reads
  // like "France (FR), Paris, Europe".
  placeText.SetLiteral(player.country.empty()
                           ? ""
                           : fmt::format("{} ({}), {}, {}", player.country, player.countryCode, player.city,
                                         player.continent));
}
