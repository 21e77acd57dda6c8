#pragma once

#include "engine/assets/templates.h"
#include "online_match/chat/speech_bubble_setter.h"

// The quick chat of a match and of its result screen: a panel of fixed messages, and a bubble for each
// player. Messages travel as ids; one that names no message is not shown.
class ChatSelectionManager : public engine::Behaviour {
 public:
  enum class ChatState { InGameChat, GameEndChat };
  enum InGameChatType {
    SMUG,
    CRY_SMILE,
    ANGRY,
    CRY,
    CLAP,
    GOOD_SHOT,
    WELL_PLAYED,
    AMAZING_SPEED,
    NICE_CURVE,
    CLOSE_ONE,
    PRACTICE_MORE,
  };
  // The last two are not in the panel: they go with a rematch.
  enum GameEndChatType {
    WELL_PLAYER,
    LETS_BE_FRIEND,
    TOO_PREDICTABLE,
    LEARN_SPEED,
    CURVING_IS_MISSING,
    NO_STRATEGY,
    PLAY_AGAIN_INITIATE,
    REJECT_PLAY_AGAIN,
  };

  void ShowOpponentMessage(int id) { Show(*OpponentChat, opponentPersistent, id, kMessageSeconds); }
  void ShowPlayerPersistantMessage(int id) { Show(*PlayerChat, playerPersistent, id, kPersistentSeconds); }
  void ShowOpponentPersistantMessage(int id) {
    Show(*OpponentChat, opponentPersistent, id, kPersistentSeconds);
  }
  // Takes the persistent message down from each bubble that still holds it, before its time is up: the offer
  // that it tells of has gone.
  void HidePersistantMessage(int id);

  // The player has picked this message. Whoever holds the connection sends it.
  engine::Event<int> chatSelected;

 private:
  static constexpr float kMessageSeconds = 3;
  static constexpr float kPersistentSeconds = 30;

  void OnStart() override;
  void AddButton(int id);
  void ChatSelected(int id);
  // `persistent` is the bubble's mark of the persistent message that it holds.
  void Show(SpeechBubbleSetter& bubble, int& persistent, int id, float seconds);
  bool IsInGame() const { return chatState == ChatState::InGameChat; }
  // Each is empty for an id that is no such message.
  std::string EmojiOf(int id) const;
  std::string PhraseOf(int id) const;

  ChatState chatState = Field("chatState");
  engine::Toggle toggle = Field("toggle");
  engine::Widget ChatSelection = Field("chatSelection");
  engine::Widget emojiSelector = Field("emojiSelector");
  engine::Widget phraseSelector = Field("phraseSelector");
  engine::Template emojiButton = Field("emojiButton");
  engine::Template phraseButton = Field("phraseButton");
  engine::Ref<SpeechBubbleSetter> PlayerChat = Field("playerChat");
  engine::Ref<SpeechBubbleSetter> OpponentChat = Field("opponentChat");
  // The persistent message in each bubble, or none. It may have hidden itself since.
  static constexpr int kNoMessage = -1;
  int playerPersistent = kNoMessage, opponentPersistent = kNoMessage;
};
