/*
 * Fills the result screen once a match is over, and carries its outcome back to the lobby. OnStart
 * wires the buttons and events, copies the rewards, shows them, and only then asks for the lobby
 * connection, whose first reply replaces the profile. Friend requests, chat and the bonus go
 * through WhenInLobby, which holds them until the lobby has answered. The gauge names a bonus, a
 * rewarded ad earns it, and PayBonus credits it. The flags hasEarnedBonus and isLeaving keep
 * repeated taps from paying or leaving twice.
 */
#include "online_match/result/game_end_canvas_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/game_end_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/colour_pallet.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "net/requests/request_handler_manager.h"
#include "net/session/ui_login.h"
#include "online_match/result/game_end_currency_text_anim.h"
#include "online_match/tiers/game_play_login.h"
#include "progression/free_reward/daily_free_reward_manager.h"
#include "ui/home/tab_switch.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(GameEnd::CanvasManager);

using namespace DataManager;
using RequestHandlerManager::SendRequest;

namespace GameEnd {
namespace {

// Holds only while the result is on show: Leave sets the volume back to 1.
constexpr float kMusicVolume = 0.5f;
constexpr float kMusicFadeIn = 1;

// What a watched ad has brought, beside the coin, on the button that it emptied.
std::string PaidLabel(int coins) { return "<sprite=0> +" + engine::LocaliseNumber(coins); }

// Has to run before the lobby is contacted, while the two profiles still stand for before and
// after the match. A GameResult of 0 or less is not a win. The fills are stored as percentages, so
// an xpFill of 45 becomes 0.45.
Rewards ReadRewards() {
  const UserDetails& before = UIData::previousPlayerDetails;
  const UserDetails& after = UIData::playerDetails;
  return {.won = LastMatch::GameResult > 0,
          .pot = Constants::TIER_PRIZE.at(UIData::tierNumber),
          .xp = LastMatch::MatchXPDiff,
          .previousLevel = before.level,
          .currentLevel = after.level,
          .previousFill = before.xpFill / 100,
          .currentXpFill = after.xpFill / 100};
}

// Without an audio manager the result stays silent and nothing else changes.
void PlayWinLoseMusic(bool isWin) {
  const auto& audio = AudioManager::Instance();
  if (!audio) return;
  audio->SetBackgroundMusicVolume(kMusicVolume);
  audio->PlayStatic(isWin ? AudioConstants::CHEER : AudioConstants::LOSE_APPLAUSE);
  audio->StopStatic(AudioConstants::STADIUM_AMBIANCE);
  audio->PlayStaticFade(AudioConstants::BACKGROUND_MUSIC, kMusicFadeIn);
}

// The wait also ends when there is no UILogin at all, so an action must not take for granted that
// one exists. The action is taken by value because it has to outlive the caller's statement while
// the routine is suspended.
engine::Routine AwaitLobby(std::function<void()> action) {
  co_await engine::Until([] { return !UILogin::Instance() || UILogin::Instance()->IsInLobby(); });
  action();
}

}  // namespace

// The first screen keeps the static reference; a second one removes itself and leaves it
// untouched.
void CanvasManager::OnCreate() {
  if (Instance) return Remove();
  Instance = this;
}

void CanvasManager::OnEnable() {
  if (const auto& lobby = UILogin::Instance()) lobby->loginEvent.Add(this, &CanvasManager::SendGameEndLogin);
}

// Pairs with OnEnable, so a disabled screen no longer answers logins. The lobby is looked up
// afresh, since it may have gone in the meantime.
void CanvasManager::OnDisable() {
  if (const auto& lobby = UILogin::Instance()) lobby->loginEvent.RemoveAll(this);
}

// The listeners come first, so that no button or gauge event can be raised before someone hears
// it.
void CanvasManager::OnStart() {
  SetReferences();
  EndGameRoutine();
}

// ---- Showing the result

void CanvasManager::SetReferences() {
  homeButton.OnClick().Add(this, &CanvasManager::GoHome);
  playAgainButton.OnClick().Add(this, &CanvasManager::PlayAgain);
  addFriendButton.OnClick().Add(this, &CanvasManager::AddFriend);
  chatSelectionManager->chatSelected.Add(this, &CanvasManager::SendChat);
  gaugeMultiplier->bonusWanted.Add(this, &CanvasManager::MultiplyRewardButton);
  player->SetPlayerData(true);
  opponent->SetOpponentData();
}

// The order matters. A friendly match is moved to tier 0 before ReadRewards looks up the pot by
// tier, and WinLoseUI needs the rewards that ReadRewards returns.
void CanvasManager::EndGameRoutine() {
  if (UIData::isFriendlyMatch) UIData::tierNumber = 0;
  rewards = ReadRewards();
  WinLoseUI();

  FirebaseUtils::CheckXPIncreased(rewards.xp);
  FirebaseUtils::CheckGameEndedEvent(LastMatch::GameResult);
  FirebaseUtils::CoinChangeGameEnd(LastMatch::GameResult);
  FirebaseUtilsUI::ScreenEvents::ScreenView(ParamsConstant::Screen::GAME_END);

  // Comes last, because the lobby's answer replaces the profile from which the rewards were copied
  // above.
  if (const auto& lobby = UILogin::Instance()) {
    SendRequest(NetworkConstants::GO_HOME);
    lobby->AttemptConnection();
  }
}

// SetData has to precede both the popup and the clip, which present what it was given. A friendly
// match gets the rematch button but no level-up, bag or gauge.
void CanvasManager::WinLoseUI() {
  const bool isFriendly = UIData::isFriendlyMatch;
  GetObject().Set("won", rewards.won);
  // The button says where it leads.
  GetObject().Set("toTiers", TabSwitch::LandsOnTiersAfterAMatch());
  scoreText.SetText(fmt::format("{}:{}", GamePlayData::PlayerTotalGoals, GamePlayData::OpponentTotalGoals));
  (rewards.won ? playerBadge : opponentBadge).SetActive(true);
  addFriendButton.SetActive(!isFriendly && !OpponentAsFriend());
  playAgainButton.SetActive(!isFriendly);
  gameEndAnim->SetData(rewards);

  if (isFriendly) {
    rematchButton->SetRematch();
  } else {
    // Both conditions must hold: going from level 4 to 5 with 30 XP opens the popup, while a
    // changed level with an XP gain of 0 does not.
    if (rewards.xp > 0 && rewards.IsLevelUp()) {
      gameEndAnim->LevelUp(UIData::levelUpReward);
      FirebaseUtilsUI::GameEndEvents::LevelUpEvent();
    }
    if (rewards.won) ShowBag();
    UpdateGaugeMultiplierUI();
  }
  PlayWinLoseMusic(rewards.won);
  // Played last, so that the completion callback set by UpdateGaugeMultiplierUI is in place before
  // the clip can end.
  gameEndAnim->PlayGameEndAnimation();
}

// Whether the slots are full is judged by the count from before the match, and that case wins over
// any new bag type. With a free slot and no new bag, the widget is left as it is.
void CanvasManager::ShowBag() const {
  if (UIData::previousPlayerDetails.bagDetails.bagsCount >= UIConstants::TOTAL_BAG_SLOT) {
    bagImage.SetPicture(NonRetina::bags.front());
    bagImage.SetColor(UIConstants::ColourPallet::BagSlotFullColor);
    bagText.SetText(LanguageUtils::GetLocaleString("BAG_SLOT_FULL"));
  } else if (UIData::newBagType != LastMatch::kNoBag) {
    bagImage.SetPicture(NonRetina::bags.at(UIData::newBagType));
    bagText.SetText(LanguageUtils::GetLocaleString(UIConstants::bagTypesLocaliseKey.at(UIData::newBagType)));
  } else {
    return;
  }
  bag.SetActive(true);
}

// The gauge is not set up here but when the rewards clip has ended, so that the offer follows the
// counted prize. WhileAlive drops the callback if the screen has gone by then.
void CanvasManager::UpdateGaugeMultiplierUI() {
  gameEndAnim->SetOnAnimationComplete(base::WhileAlive(this, [this] {
    gaugeMultiplier->Initialize(rewards.won, rewards.pot);
    // Now and then a free reward too, once the rewards have been counted.
    StartRoutine(AskForAnOfferOnceAnAdIsReady(FreeReward::FreeRewardScene::GAME_END, 0));
  }));
}

// ---- The lobby

void CanvasManager::WhenInLobby(std::function<void()> action) { StartRoutine(AwaitLobby(std::move(action))); }

// A failed login sends nothing; the next successful one still does, as long as the screen is
// enabled.
void CanvasManager::SendGameEndLogin(LOGIN_RESULT result) {
  if (result == LOGIN_RESULT::SUCCESSFUL_LOGIN) SendRequest(NetworkConstants::SEND_REQUEST_FROM_BOT);
}

void CanvasManager::SendChat(int id) {
  if (UILogin::Instance()) WhenInLobby([id] { UILogin::Instance()->SendChat(id); });
}

void CanvasManager::AddFriend() {
  Sound::Play(AudioConstants::SOCIAL);
  // Disabled at once, not when the request goes out: the wait for the lobby may be long, and a
  // second tap would queue a second request.
  addFriendButton.SetInteractable(false);
  WhenInLobby([this] {
    UIData::friendRequestFromGameEnd = true;
    if (const auto& lobby = UILogin::Instance()) lobby->AddFriendGameEnd();
    FirebaseUtils::GameEndAddFriend();
    addFriendText.SetText(LanguageUtils::GetLocaleString("Sent"));
  });
}

// ---- The bonus

void CanvasManager::MultiplyRewardButton(int extraCoins) {
  // Refuses a new ad once a bonus has been earned or the player is on the way out.
  if (hasEarnedBonus || isLeaving || !AdManager::Instance()) return;
  // Paid for is owed, also when a lost connection has taken this screen away while the ad was on.
  AdManager::Instance()->GetRewardedAd().ShowRewardedAd(
      [screen = engine::Ref<CanvasManager>(this), extraCoins] {
        // The reference is empty once the screen is gone. The bonus is then only recorded as owed,
        // with no widget touched.
        screen ? screen->OnBonusEarned(extraCoins) : UILogin::OweMatchBonus(extraCoins);
      });
}

// The exchange lets just the first reward through, so a second ad that ends later adds nothing.
// The debt is recorded before the wait, so the sum is not held by this screen alone while the
// lobby has yet to answer.
void CanvasManager::OnBonusEarned(int extraCoins) {
  if (std::exchange(hasEarnedBonus, true)) return;
  UILogin::OweMatchBonus(extraCoins);
  gaugeMultiplier->getMoreButton.SetInteractable(false);
  // The lobby's first reply replaces the profile, and would take an earlier bonus with it.
  WhenInLobby([this] { PayBonus(); });
}

// Works from what UILogin still owes, not from a parameter, so it pays nothing when the debt has
// already been taken.
void CanvasManager::PayBonus() {
  const auto owed = UILogin::TakeMatchBonus();
  if (!owed) return;
  const int extraCoins = *owed;
  // The coins go into the profile first, as the request is handed no amount.
  UIData::AddCoins(extraCoins);
  SendRequest(NetworkConstants::COINS_DELTA_CHANGE_UPDATE);

  gaugeMultiplier->getMoreText.SetText(engine::LocaliseNumber(extraCoins));
  // The screen stays for the player's own choice between home and another match: leaving by itself, it
  // would take a late tap on "Play again" home. The emptied button then says what the ad paid, not a bare 0.
  const auto showPaid = [this, extraCoins] { gaugeMultiplier->getMoreText.SetText(PaidLabel(extraCoins)); };
  if (!coinLerping) return showPaid();
  // Moves the bonus from the button to the player's winnings. A winner with a pot of 100 and a
  // bonus of 150 starts from 100 and ends on 250; a loser with a bonus of 50 starts from 0.
  coinLerping->StartLerping({.StartText = gaugeMultiplier->getMoreText,
                             .EndText = playerCoins,
                             .StartVal = extraCoins,
                             .TargetInitialVal = rewards.won ? rewards.pot : 0,
                             .Callback = base::WhileAlive(this, showPaid)},
                            engine::CreateObject("GameEndTextAnimation").Add<GameEndCurrencyTextAnim>(),
                            CurrencyLerping::SpawnType::Horizontal);
}

// ---- Leaving

void CanvasManager::GoHome() {
  // From the first tap on, further taps on either leaving button and new ads are ignored.
  if (std::exchange(isLeaving, true)) return;
  Sound::Play(AudioConstants::NAVIGATION);
  // Leave goes before the scene change, while this screen still exists to do it.
  const auto goHome = [this] {
    Leave();
    GameSceneManager::Instance()->LoadZureVodor();
    FirebaseUtilsUI::GameEndEvents::RematchButtonClicked();
  };
  // A bonus that is still waiting for the lobby is paid first.
  hasEarnedBonus ? WhenInLobby(goHome) : goHome();
}

// Sets isLeaving for the length of the wait, so that neither button starts a second departure.
void CanvasManager::PlayAgain() {
  if (std::exchange(isLeaving, true)) return;
  Sound::Play(AudioConstants::NAVIGATION);
  WhenInLobby([this] {
    // Whether the player really leaves is known only after this call, by the scene. Still being in
    // GAME_END clears isLeaving, which makes the buttons work again, and skips Leave, so the
    // opponent and the sounds are kept.
    GamePlayLogin::TierSelection(UIData::tierNumber);
    // A player who is short of the stake stays.
    isLeaving = !GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_END);
    if (isLeaving) Leave();
  });
}

// Undoes what would outlast the screen: the opponent's profile, the bot flag, the lowered music
// and the cheer or applause that PlayWinLoseMusic started. Both ways out pass through here.
void CanvasManager::Leave() {
  UIData::opponentProfile = {};
  GamePlayData::IsBotGame = false;
  if (const auto& audio = AudioManager::Instance()) audio->SetBackgroundMusicVolume(1);
  Sound::StopStatic(AudioConstants::CHEER);
  Sound::StopStatic(AudioConstants::LOSE_APPLAUSE);
}

}  // namespace GameEnd
