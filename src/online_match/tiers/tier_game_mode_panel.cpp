#include "online_match/tiers/tier_game_mode_panel.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/game_mode_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/session/game_mode_data.h"
#include "online_match/tiers/game_mode_content.h"
#include "online_match/tiers/game_mode_switches.h"
#include "online_match/tiers/tier_game_mode.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TierGameModePanel);
REGISTER_BEHAVIOUR(TierGameModeCard);
REGISTER_BEHAVIOUR(TierGameModeInfoPanel);

namespace {

constexpr char kCardTemplate[] = "Prefabs/ZureVodor/Tier/GameModeCard";

void RefreshModeButton() {
  if (TierGameMode::Instance) TierGameMode::Instance->UpdateData();
}

}  // namespace

void TierGameModePanel::OnStart() {
  closeButton.OnClick().Add(this, &TierGameModePanel::CloseButtonPressed);
  UI::DependencyManager::instance->backButtonListener->backButtonPressed.Add(this,
                                                                             &TierGameModePanel::OnBackKey);
  const std::vector<int>& offer = GameModeData::activeGameMode;
  for (int mode = 0; mode < std::min<int>(offer.size(), kGameModeCount); ++mode) {
    if (offer[mode] != 0)
      engine::Instantiate<TierGameModeCard>(kCardTemplate, content)->SetCard(mode, offer[mode], this);
  }
  UpdateSelectedText();
}

void TierGameModePanel::UpdateSelectedText() {
  selectedText.SetText(fmt::format("{} <size=80%>({}/{})</size>",
                                   LanguageUtils::GetLocaleString("Mode_Selected"),
                                   GameModeSwitches::Ticked().size(), kGameModeCount));
}

void TierGameModePanel::OnClickGameModeCheck() {
  UpdateSelectedText();
  Sound::Play(AudioConstants::NAVIGATION);
}

void TierGameModePanel::OnInfoButtonClick(int gameMode) {
  UI::DependencyManager::instance->OpenPopup<TierGameModeInfoPanel>(infoPanel, true)->ShowInfoPanel(gameMode);
  Sound::Play(AudioConstants::NAVIGATION);
}

void TierGameModePanel::OnBackKey() {
  const auto popups = UI::DependencyManager::instance;
  popups->HasPopup() ? popups->ClosePopup() : CloseButtonPressed();
}

void TierGameModePanel::CloseButtonPressed() {
  Sound::Play(AudioConstants::BACK);
  GetObject().Destroy();
  RefreshModeButton();
  FirebaseUtilsUI::GameModeEvents::GameModeTickEvent();
}

void TierGameModeCard::SetCard(int mode, int activeStatus, engine::Ref<TierGameModePanel> panel) {
  gameMode = mode;
  gameModePanel = std::move(panel);
  GetObject().Set("mode", mode);
  Bg.SetPicture(NonRetina::gameModeCards + std::to_string(mode));
  icon.SetPicture(NonRetina::gameModeCardIcons + std::to_string(mode));
  title.SetText(GameModeContent::GetGameModeName(mode));
  description.SetText(GameModeContent::GetGameModeDesc(mode));

  const bool isLocked = activeStatus == -1;
  icon.SetActive(!isLocked);
  checkButton.SetActive(!isLocked);
  infoButton.SetActive(!isLocked);
  lockScreen.SetActive(isLocked);
  lockText.SetText(GameModeContent::GetLockedDesc(mode));
  tick.SetActive(!isLocked && GameModeSwitches::IsTicked(mode));
  checkButton.OnClick().Add(this, &TierGameModeCard::OnCheckButtonClick);
  infoButton.OnClick().Add(this, &TierGameModeCard::OnInfoButtonClick);
}

void TierGameModeCard::OnCheckButtonClick() {
  const bool wasTicked = GameModeSwitches::IsTicked(gameMode);
  // One mode has to be left to play.
  if (wasTicked && GameModeSwitches::Playable().size() == 1) return;
  wasTicked ? animation->ResetAnim() : animation->PlayAnim();
  GameModeSwitches::SetTicked(gameMode, !wasTicked);
  tick.SetActive(!wasTicked);
  gameModePanel->OnClickGameModeCheck();
  RefreshModeButton();
}

void TierGameModeCard::OnInfoButtonClick() {
  gameModePanel->OnInfoButtonClick(gameMode);
  FirebaseUtilsUI::GameModeEvents::GameModeInfoButtonEvent(gameMode);
}

void TierGameModeInfoPanel::ShowInfoPanel(int gameMode) {
  closeButton.OnClick().Add(this, &TierGameModeInfoPanel::OnCloseButtonClick);
  heading.SetText(fmt::format("{} - {}", GameModeContent::GetGameModeHeader(gameMode),
                              LanguageUtils::GetLocaleString("Rules")));
  for (int mode = 0; mode < std::ssize(pages); ++mode) pages[mode].SetActive(mode == gameMode);
}

void TierGameModeInfoPanel::OnCloseButtonClick() {
  UI::DependencyManager::instance->ClosePopup(GetObject());
  Sound::Play(AudioConstants::BACK);
}
