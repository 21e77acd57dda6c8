/*
 * Steers the game to the home screen, a match search, practice or a bag opening, whatever is on
 * screen at the start. An errand gives `Pursue` a test for arrival and a step, and `Pursue`
 * alternates the two until the test holds or patience runs out. A step looks at the screen afresh
 * and does little, so an unexpected popup just changes what the next step does. Searching and
 * practising fall back on the homeward step when their own buttons cannot be tapped.
 */
#include "errands.h"

#include <fmt/ranges.h>

#include <span>

#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "net/session/ui_login.h"
#include "progression/spin_wheel/spin_wheel_manager.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"

namespace errands {
namespace {

using enum GameSceneManager::Scenes;

constexpr double kPatience = 120;
constexpr float kThinkingTime = 0.4f;

// Tried before all other ways: a tap on `pauseButton` in one step is followed by
// `pauseMenu/quitButton` in the next.
constexpr const char* kWaysToGiveUp[] = {"pauseMenu/quitButton", "giveUpButton"};
constexpr const char* kWaysPastInterruptions[] = {"FullScreenAd/Close",
                                                  "ConsentForm/Accept",
                                                  "quitPanel/keepPlayingButton",
                                                  "levelUp/collectButton",
                                                  "leaderboardReward/collectButton",
                                                  "closeButton",
                                                  "rejectChallenge",
                                                  "rewardPopup/tapToClaim",
                                                  "dailyRewards/claimArea"};
constexpr const char* kWaysHome[] = {"tryAgainButton", "continueAsGuestButton", "pauseButton",
                                     "homeButton",     "cancelSearchButton",    "backButton",
                                     "tabHome",        "bagOpenTapArea"};

// The order of `names` is the priority: only the first that can be tapped now is tapped, and false
// means that nothing was.
bool TapFirstOf(GameDriver& game, std::span<const char* const> names) {
  const auto name = std::ranges::find_if(names, [&](const char* each) { return game.CanTap(each); });
  if (name == names.end()) return false;
  base::log::Debug("Errand: tap {}", *name);
  game.Tap(*name);
  return true;
}

bool TapIfPossible(GameDriver& game, const char* name) { return TapFirstOf(game, {&name, 1}); }

// Tests before it steps, so a goal already reached costs no tap. Only the thinking time counts as
// spent, not what a step itself waits: 120 s at 0.4 s a round allows about 300 steps.
void Pursue(GameDriver& game, std::string_view goal, const std::function<bool()>& isThere,
            const std::function<void()>& step) {
  for (double spent = 0; !isThere(); spent += kThinkingTime) {
    if (spent > kPatience) {
      throw std::runtime_error(
          fmt::format("There is no way to {} from {}. On the screen: {}", goal,
                      GameSceneManager::NameOf(GameSceneManager::Instance()->ActiveScene),
                      fmt::join(game.VisibleTexts(), " | ")));
    }
    step();
    game.Wait(kThinkingTime);
  }
}

// The backspaces clear up to 20 letters of an earlier name. The terms are touched only while
// saving is barred, so that a later try does not tap them needlessly.
void EnterName(GameDriver& game) {
  game.Tap("nameInput");
  for (int letter = 0; letter < 20; ++letter) game.PressKey('\b');
  game.Type("Robin");
  if (!game.CanTap("saveNameButton")) TapIfPossible(game, "termsToggle");
  TapIfPossible(game, "saveNameButton");
}

// The play button alone is not enough: a scene switch, an unfinished login or a popup each mean
// that the player has not arrived.
bool IsAtHome(const GameDriver& game) {
  return GameSceneManager::IsIn(GAME_START) && !GameSceneManager::Instance()->IsSwitching() &&
         UILogin::Instance()->IsInLobby() && !UI::DependencyManager::instance->HasPopup() &&
         game.CanTap("homeScreen/playButton");
}

bool IsWheelTurning() {
  const auto& wheel = SpinWheelManager::Instance;
  return wheel && wheel->isSpinning;
}

// One step at most, and none at home, where `GoHome` may still be waiting for queued popups. The
// back key comes last, for screens with none of the known buttons.
void StepHomewards(GameDriver& game) {
  if (IsAtHome(game) || TapFirstOf(game, kWaysToGiveUp)) return;
  // A turning wheel cannot be left: the player watches it come to rest on the prize.
  if (IsWheelTurning()) return game.WaitUntil([] { return !IsWheelTurning(); }, 20);
  if (TapFirstOf(game, kWaysPastInterruptions) || TapFirstOf(game, kWaysHome)) return;
  if (game.CanTap("nameInput")) return EnterName(game);
  game.PressBack();
}

}  // namespace

void GoHome(GameDriver& game) {
  // The last in the queue of popups gets its turn only if the queue is moving.
  const auto hasHadItsTurn = std::make_shared<bool>(false);
  // The entry shows nothing and only marks its turn. It shares ownership of the flag, which
  // therefore outlives this call if `Pursue` throws before the queue gets there.
  NotificationManager::SchedulePopup({[hasHadItsTurn] {
    *hasHadItsTurn = true;
    return engine::Object();
  }});
  Pursue(
      game, "the home screen", [&] { return IsAtHome(game); }, [&] { StepHomewards(game); });
  // Popups ahead in the queue may open after home was first reached, so both conditions must hold
  // together. This wait has its own full patience.
  Pursue(
      game, "the end of the popups", [&] { return *hasHadItsTurn && IsAtHome(game); },
      [&] { StepHomewards(game); });
}

void GoSearching(GameDriver& game) {
  constexpr const char* kWays[] = {"enterButton", "homeScreen/playButton"};
  Pursue(
      game, "a search",
      [&] {
        // A player without the stake is offered coins instead.
        return GameSceneManager::IsIn(MATCH_MAKING) || game.IsShown("notEnoughCoins") ||
               game.IsShown("notEnoughMoneyPopUp");
      },
      [&] {
        if (TapFirstOf(game, kWays) || TapFirstOf(game, kWaysPastInterruptions)) return;
        // Towards the first tier, which is never locked.
        if (game.IsShown("tierScreen")) return game.Swipe({{0.2f, 0.6f}, {0.8f, 0.6f}}, 0.3f);
        StepHomewards(game);
      });
}

void GoPractising(GameDriver& game) {
  Pursue(
      game, "practice",
      [&] { return GameSceneManager::IsIn(PRACTICE_MODE) || game.IsShown("lifeRechargePopup"); },
      [&] {
        if (!TapIfPossible(game, "homeScreen/practiceButton")) StepHomewards(game);
      });
}

void GoOpeningABag(GameDriver& game, int bagType) {
  using namespace UIConstants;
  const std::vector<CardDetailsContent> cards{
      {"750", "201coins00000", BAG_CARD_COIN},    {"4", "202gems000000", BAG_CARD_CASH},
      {"3", CURVE_ID, BAG_CARD_PLAYER_ATTRIBUTE}, {"2", "777k2street7m1a", BAG_CARD_BALL_ATTRIBUTE},
      {"1", "107volt000000", BAG_CARD_ASSET},     {"2", "10", BAG_CARD_CONSUMABLE}};
  DataManager::UIData::openBagData.SetOpenBagData(cards, OpenBagData::BagSource::FREE_REWARDS, bagType);
  GameSceneManager::Instance()->LoadBagOpenScene();
  // The step is empty because the scene was loaded directly; a homeward step could tap
  // `bagOpenTapArea` and start on the bag.
  Pursue(
      game, "the bag", [&] { return game.IsShown("bagOpenScene"); }, [] {});
}

}  // namespace errands
