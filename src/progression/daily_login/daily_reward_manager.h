#pragma once

#include <vector>

#include "core/records/progression_rewards.h"
#include "core/utils/priority_queue.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The seven-day login calendar: a popup of the days, claimed, missed, today's and those to come, that takes
// today's reward at a tap and hands the rewards out coins first and a bag last.
class DailyRewardManager : public engine::Behaviour {
 public:
  // While the popup is open.
  static inline engine::Ref<DailyRewardManager> Instance;

  // Puts today's calendar on the popup queue, once, to open at home.
  static void Schedule(DailyRewardListAndIndex details);

  void DailyRewardLogic(DailyRewardListAndIndex details);
  void ClaimResponse(std::vector<ClaimDailyRewardObject> claimed);
  void ProcessClaim();
  const DailyRewardListAndIndex& GetData() const { return data; }
  static int GetPriority(DailyRewardType type);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowReward();
  void Close();

  DailyRewardListAndIndex data;
  PriorityQueue<ClaimDailyRewardObject, int> rewards;
  bool closing = false;

  engine::Button button = Field("button");
  engine::Object cardParent = Field("cardParent");
  engine::Object multiCard = Field("multiCard");
};
