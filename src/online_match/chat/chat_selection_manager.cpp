/*
 * Turns a fixed set of message ids into panel buttons and speech bubbles. A pick raises an event
 * and goes to analytics, then takes the same path through Show as the opponent's messages. EmojiOf
 * and PhraseOf decide what an id means in the current chat state, and their empty answers drive
 * both the choice of button and the choice of bubble.
 */
#include "online_match/chat/chat_selection_manager.h"

#include "ads_analytics/analytics/game_end_events.h"
#include "ads_analytics/analytics/match_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/ui_constants.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(ChatSelectionManager);

void ChatSelectionManager::OnStart() {
  // The panel stops at NO_STRATEGY after a match, so the two rematch messages get no button though
  // PhraseOf still knows them.
  const int last = IsInGame() ? int{PRACTICE_MORE} : int{NO_STRATEGY};
  for (int id = 0; id <= last; ++id) AddButton(id);
  toggle.OnChange().Add(this, [this] { ChatSelection.SetActive(toggle.IsOn()); });
}

void ChatSelectionManager::AddButton(int id) {
  const std::string emoji = EmojiOf(id);
  const engine::Object button = emoji.empty() ? engine::Instantiate(phraseButton, phraseSelector)
                                              : engine::Instantiate(emojiButton, emojiSelector);
  button.Set("message", emoji.empty() ? PhraseOf(id) : emoji);
  button.SetName(fmt::format("chat{}", id));
  button.As<engine::Button>().OnClick().Add(this, [this, id] { ChatSelected(id); });
}

void ChatSelectionManager::ChatSelected(int id) {
  chatSelected.SafeInvoke(id);
  if (IsInGame()) {
    FirebaseUtils::InGameChatCommunication(id);
  } else {
    FirebaseUtils::GameEndChatCommunication(id);
  }
  Show(*PlayerChat, playerPersistent, id, kMessageSeconds);
  // Switching the toggle off closes the panel through the listener added in OnStart.
  toggle.SetOn(false);
}

void ChatSelectionManager::Show(SpeechBubbleSetter& bubble, int& persistent, int id, float seconds) {
  if (const std::string emoji = EmojiOf(id); !emoji.empty()) {
    bubble.SetEmoji(emoji).SetBubble(seconds);
  } else if (const std::string phrase = PhraseOf(id); !phrase.empty()) {
    bubble.SetText(phrase).SetBubble(seconds);
  } else {
    return base::log::Warning("There is no chat message {}", id);
  }
  // A short message clears the mark too, since it has replaced whatever the bubble held; a later
  // HidePersistantMessage then leaves it alone.
  persistent = seconds == kPersistentSeconds ? id : kNoMessage;
}

void ChatSelectionManager::HidePersistantMessage(int id) {
  if (playerPersistent == id) {
    PlayerChat->ResetBubble();
    playerPersistent = kNoMessage;
  }
  if (opponentPersistent == id) {
    OpponentChat->ResetBubble();
    opponentPersistent = kNoMessage;
  }
}

std::string ChatSelectionManager::EmojiOf(int id) const {
  if (!IsInGame() || id < SMUG || id > CLAP) return {};
  return fmt::format("{}{}", NonRetina::emojiFolder, NonRetina::emojis[id]);
}

std::string ChatSelectionManager::PhraseOf(int id) const {
  if (IsInGame()) {
    if (id < GOOD_SHOT || id > PRACTICE_MORE) return {};
    // In a match phrases are numbered after the emojis, but their key table starts at zero:
    // GOOD_SHOT is 5 and reads entry 0, PRACTICE_MORE is 10 and reads entry 5.
    return LanguageUtils::GetLocaleString(UIConstants::InGameChatLocaliseKey[id - GOOD_SHOT]);
  }
  if (id < WELL_PLAYER || id > REJECT_PLAY_AGAIN) return {};
  return LanguageUtils::GetLocaleString(UIConstants::GameEndChatLocaliseKey[id]);
}
