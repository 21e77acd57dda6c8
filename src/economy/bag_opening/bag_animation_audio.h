#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/records/bags.h"
#include "engine/behaviour.h"

namespace BagOpening {

// The sounds of the bag-open scene, played through the sound manager, which mutes them when the player has
// turned sound effects off.
class BagAnimationAudio : public engine::Behaviour {
 public:
  enum class BagAudio { BAG_FALL, BAG_OPENING, CARDS_FLY_OUT, CARDS_SHOW };

  // By GetCardTypeSound: gloves and boots, shirt, shorts and socks, the four attributes, ball, coins, gems.
  static constexpr std::array<std::string_view, 9> cardRevealClips{
      "GlovesBootsCard", "ShirtShortSocksCard", "PowerCard", "AccuracyCard", "CurveCard", "GoalkeepingCard",
      "BallCard",        "CoinsCard",           "GemsCard"};
  // By bag type.
  static constexpr std::array<std::string_view, 3> cardOpenClips{"BasicBagOpening", "AdvanceBagOpening",
                                                                 "ProBagOpening"};
  static constexpr std::string_view bagFallClip = "BagDrop";
  static constexpr std::string_view cardFlyUp = "CardFlyOut";
  static constexpr std::string_view cardShowClip = "CardsShow";

  // Which of cardRevealClips a card plays.
  static int GetCardTypeSound(const CardDetailsContent& card);

  // The bag's opening is the sound of `bagType`'s bag.
  void SetBagType(int type) { bagType = type; }
  void StartAudio(BagAudio audioType);
  void PlayCardReveal(const CardDetailsContent& card);

  // Each sound as it starts, by name.
  base::Event<const std::string&> played;

 private:
  void Play(std::string_view name);

  int bagType = 0;
};

}  // namespace BagOpening
