#pragma once

#include <concepts>
#include <vector>

#include "match/rules/shot_records.h"
#include "wire/value.h"

// The messages that a player sends during a match. Each is made with its values, built once and dropped.

template <class Builder>
concept IMessageBuilder = requires(const Builder& builder) {
  { builder.Build() } -> std::same_as<wire::Object>;
};

// Says no more than which turn the sender believes it to be.
struct TurnCountMessageBuilder {
  int turnCount = 0;
  wire::Object Build() const;
};
using StartReadyMessageBuilder = TurnCountMessageBuilder;
using AppPauseMessageBuilder = TurnCountMessageBuilder;
using AppResumeMessageBuilder = TurnCountMessageBuilder;

struct ChatMessageBuilder {
  int chatId;
  wire::Object Build() const;
};

struct KeeperMovedMessageBuilder {
  int direction;
  wire::Object Build() const;
};

struct PurchaseMessageBuilder {
  int shotType;
  wire::Object Build() const;
};

struct SpecialEffectMessageBuilder {
  int shotType;
  wire::Object Build() const;
};

// Asks for the rewards of the match.
struct SendLevelBagDataMessageBuilder {
  int gameResult;
  wire::Object Build() const;
};

struct SendWinHistoryMessageBuilder {
  int gameResult;
  wire::Object Build() const;
};

// The striker's swipe.
struct NetworkStrikerInputData {
  const StrikerInputValues& inputValues;
  int roundCount;
  int turnCount;
  std::vector<int> movesUsed;
  wire::Object Build() const;
};

// The keeper's swipe.
struct GenerateKeeperData {
  const KeeperInputValues& inputValues;
  int roundCount;
  int turnCount;
  float shotDuration;
  wire::Object Build() const;
};
