#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/records/bags.h"

// The analytics events of the home screen's buttons and rewards.
namespace FirebaseUtilsUI::HomeScreenEvents {

enum class GiftTabs { SEND, ACCEPT, SEND_BACK };
enum class RateAnswer { CLOSED, RATED };

// One day of the daily login rewards.
struct LoginRewardDay {
  int rewardType = 0;
  bool claimed = false;
};

void PlayButtonClickedEvent();
void CareerButtonClicked();
// Sent only from the gifts panel that the top panel opens on the home tab.
void GiftPageEvent(GiftTabs giftsValue, std::string_view uid);
void FreeCoinsAdded(std::int64_t amount);
void AppRateEvent(RateAnswer answer);
// 0 while the wheel is waiting, 1 when it is ready.
void SpinTheWheelIconClicked(int state);
// The cards of a bag, when given, are reported in place of `name`.
void ClaimRewardButtonClicked(int state, int type, std::string_view name,
                              std::optional<std::span<const CardDetailsContent>> cards = std::nullopt);
void DailyLoginRewardEvent(std::span<const LoginRewardDay> days, int currentIndex);
// The two confirmations of deleting the account: 0 goes on, 1 keeps it.
void L1ProfileDeleteEvent(int action);
void L2ProfileDeleteEvent(int action);

}  // namespace FirebaseUtilsUI::HomeScreenEvents
