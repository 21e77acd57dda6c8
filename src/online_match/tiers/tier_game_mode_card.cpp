/*
 * Fills one mode's card and turns a tap on its check button into a stored tick. The tick itself
 * lives in GameModeSwitches; the card keeps its mode number and the panel it reports to, both set
 * by SetCard, which therefore has to run before either click handler.
 */
#include "online_match/tiers/tier_game_mode_card.h"

#include "ads_analytics/analytics/game_mode_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "online_match/tiers/game_mode_content.h"
#include "online_match/tiers/game_mode_switches.h"

REGISTER_BEHAVIOUR(TierGameModeCard);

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
  // A locked mode shows no tick even if its switch is on.
  tick.SetActive(!isLocked && GameModeSwitches::IsTicked(mode));
  checkButton.OnClick().Add(this, &TierGameModeCard::OnCheckButtonClick);
  infoButton.OnClick().Add(this, &TierGameModeCard::OnInfoButtonClick);
}

void TierGameModeCard::OnCheckButtonClick() {
  // Read once, before SetTicked changes the answer, so that the animation, the switch and the tick
  // agree.
  const bool wasTicked = GameModeSwitches::IsTicked(gameMode);
  // One mode has to be left to play.
  if (wasTicked && GameModeSwitches::Playable().size() == 1) return;
  wasTicked ? animation->ResetAnim() : animation->PlayAnim();
  // Written before the panel is told, as OnClickGameModeCheck recounts the ticks and redraws the
  // mode button from the switches.
  GameModeSwitches::SetTicked(gameMode, !wasTicked);
  tick.SetActive(!wasTicked);
  gameModePanel->OnClickGameModeCheck();
}

void TierGameModeCard::OnInfoButtonClick() {
  gameModePanel->OnInfoButtonClick(gameMode);
  FirebaseUtilsUI::GameModeEvents::GameModeInfoButtonEvent(gameMode);
}
