/*
 * Chooses a sound for a stage of the bag opening or for a revealed card. Both ways end in Play,
 * which passes the name to the sound manager and then tells the listeners of `played`. The bag
 * type must be set before the opening stage starts, or type 0's sound is used.
 */
#include "economy/bag_opening/bag_animation_audio.h"

#include <algorithm>

#include "core/records/ui_constants.h"
#include "ui/sound/audio_manager.h"

REGISTER_BEHAVIOUR(BagOpening::BagAnimationAudio);

namespace BagOpening {

int BagAnimationAudio::GetCardTypeSound(const CardDetailsContent& card) {
  const std::string_view type = card.cardType;
  const std::string_view prefix = std::string_view(card.cardId).substr(0, 3);
  if (type == UIConstants::BAG_CARD_ASSET)
    return prefix == "104" || prefix == "105" || prefix == "106" ? 1 : 0;
  if (type == UIConstants::BAG_CARD_PLAYER_ATTRIBUTE) {
    const auto& ids = UIConstants::attributeIds;
    const auto found = std::ranges::find(ids, card.cardId);
    // The id's place in attributeIds is added to 2, so the third id gives 4, "CurveCard". An
    // unlisted id gives 2, like the first.
    return 2 + (found == ids.end() ? 0 : static_cast<int>(found - ids.begin()));
  }
  if (type == UIConstants::BAG_CARD_BALL_ATTRIBUTE) return 6;
  if (type == UIConstants::BAG_CARD_COIN) return 7;
  if (type == UIConstants::BAG_CARD_CASH) return 8;
  return 0;
}

void BagAnimationAudio::StartAudio(BagAudio audioType) {
  switch (audioType) {
    case BagAudio::BAG_FALL: return Play(bagFallClip);
    case BagAudio::BAG_OPENING: return Play(cardOpenClips.at(std::clamp(bagType, 0, 2)));
    case BagAudio::CARDS_FLY_OUT: return Play(cardFlyUp);
    default: return Play(cardShowClip);
  }
}

void BagAnimationAudio::PlayCardReveal(const CardDetailsContent& card) {
  Play(cardRevealClips.at(GetCardTypeSound(card)));
}

void BagAnimationAudio::Play(std::string_view name) {
  if (const auto& sounds = AudioManager::Instance()) sounds->Play(name);
  // Raised even when there is no sound manager, so listeners still learn which sound was due.
  played.SafeInvoke(std::string(name));
}

}  // namespace BagOpening
