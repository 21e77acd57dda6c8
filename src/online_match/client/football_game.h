#pragma once

#include <memory>

#include "ads_analytics/analytics/match_facts.h"
#include "engine/routine.h"
#include "match/match_session.h"
#include "online_match/client/command_processor.h"
#include "online_match/client/message_builders.h"

class CelebratoryAnim;
namespace wire {
class Client;
struct Extension;
}  // namespace wire

namespace GamePlay {

class CanvasManager;
class SpecialShotManager;

// The client of an online match. The server decides everything: this sends the player's swipes and taps,
// stores what comes back, and has the match controller play it.
class FootballGame final : public base::Tracked,
                           public OnlineSession,
                           public FirebaseUtils::MatchFactsSource {
 public:
  // The parts of the match scene that the client talks to, beside the match controller.
  struct SceneParts {
    base::Ref<CanvasManager> hud;
    base::Ref<SpecialShotManager> specialShots;
    base::Ref<CelebratoryAnim> celebration;
  };

  // Makes itself the scene's session, and forgets the match before.
  explicit FootballGame(SceneParts parts);

  // Absent outside an online match.
  static base::Ref<FootballGame> Current();

  // Listens to a connection that has joined the match's room, and tells the server that it may start.
  void InitGame(std::shared_ptr<wire::Client> connection);

  void SendShoot(const StrikerInputValues& swipe) override;
  void SendSave(const KeeperInputValues& swipe) override;
  void SendKeeperMoved(int direction) override;
  void SendChat(int id) override;
  void SendAppPause();
  void SendAppResume();
  void EquipSpecialEffect(int shotType);
  void RequestPurchase(int shotType);

  FirebaseUtils::MatchFacts GetMatchFacts() const override;

  // The server's answers about consumables. An effect is confirmed to both players, and may be any number.
  static inline base::Event<ShotType> SpecialEffectEquipped;
  static inline base::Event<> SpecialEffectRefused;
  static inline base::Event<const std::vector<GameplayConsumableObject>&> OnConsumablePurchaseComplete;

 private:
  friend class CommandProcessor;

  // The server's word on a shot.
  struct Verdict {
    KeeperOutputValues save;
    float ballFromKeeper;
    float botSaveRatio;
  };
  enum class To { Room, Zone };

  void SendMessage(std::string_view messageType, const IMessageBuilder auto& builder, To to = To::Room);
  void SendLevelAndBags();
  void SendWinHistory();
  int TurnCount() const { return switchTurnData ? switchTurnData->turnCount : 0; }
  int RoundCount() const { return switchTurnData ? switchTurnData->roundCount : 0; }

  void OnExtensionResponse(const wire::Extension& response);
  void ReceiveStartGame(const wire::Object& params);
  void ReceiveSwitchTurn(const wire::Object& params);
  void ReceiveStrikerResponse(const wire::Object& params);
  void RecieveKeeperResponse(const wire::Object& params);
  void ReceieveTimeOut(const wire::Object& params);
  void ReceiveEndGame(const wire::Object& params);
  void ReceiveUpdateUserDetails(const wire::Object& params);
  void ReceiveChat(const wire::Object& params);
  void ReceiveDailyChallenges(const wire::Object& params);
  void ReceiveSpecialEffect(const wire::Object& params);
  void PurchaseResponse(const wire::Object& params);
  void KeeperPositionUpdate(const wire::Object& params);

  void StoreScores(std::vector<int> firstPlayer, std::vector<int> secondPlayer) const;
  void PlayShot(const StrikerOutputValues& shot, bool namesShots);
  void Declare(const Verdict& verdict);
  void DropHeldShot();

  SceneParts parts;
  CommandProcessor commandProcessor{*this};
  std::shared_ptr<wire::Client> sfs;
  int myPlayerID = 0;  // 1 or 2.
  float BotSaveRation = 0;
  bool isSettled = false;

  // The striker's own shot is held back for a moment, and a verdict that overtakes it waits behind it.
  engine::Task heldShot;
  std::optional<Verdict> heldVerdict;
};

}  // namespace GamePlay
