/*
 * Keeps a running total in cents in the preferences and, at each new payment, reports the
 * milestones that the total has passed since the last one recorded.
 */
#include "ads_analytics/ads/ad_paid_data_manager.h"

#include <algorithm>
#include <array>

#include "ads_analytics/analytics/firebase_helper.h"
#include "base/log.h"
#include "engine/preferences.h"

namespace AdMob_Ads::AdPaidDataManager {
namespace {

constexpr char kLifetimeCentsKey[] = "lifetime_ad_earned_value_pref_key";
// Holds the index in ltvMatchingValues of the last milestone reported; -1 stands for none.
constexpr char kLastMilestoneKey[] = "ltv_index_recorded";

// In US cents.
constexpr std::array ltvMatchingValues{3.614f, 7.229f,  10.843f, 14.458f, 18.072f, 21.687f, 25.301f, 28.916f,
                                       32.53f, 36.145f, 48.193f, 60.241f, 72.289f, 84.337f, 96.386f};

void RecordFacebookLTVEvents(std::string_view eventName, float ltvValue) {
  platform::Get<platform::AppEvents>().LogAppEvent(eventName, ltvValue);
}

void RecordFirebaseLTVEvents(std::string_view eventName, float ltvValue) {
  FirebaseHelper::CreateEvent(eventName).AddParam(platform::Analytics::kParameterValue, ltvValue).Log();
}

void RecordCommonLTVEvent(float totalCents) { RecordFacebookLTVEvents("ad_revenue_event", totalCents); }

void CalculateIndexAndRecord(float totalCents) {
  base::log::Debug("LTV value: {}", totalCents);
  // Clamped so that a stored value below -1 cannot make the first index negative.
  const int last = std::max(engine::prefs::GetInt(kLastMilestoneKey, -1), -1);
  int next = last + 1;
  for (; next < std::ssize(ltvMatchingValues) && totalCents >= ltvMatchingValues[next]; ++next) {
    const std::string name = fmt::format("LTV_{}_Event", next + 1);
    RecordFacebookLTVEvents(name, totalCents);
    RecordFirebaseLTVEvents(name, totalCents);
    base::log::Debug("Event Name: {} ====== MatchingValue: {}", name, ltvMatchingValues[next]);
  }
  if (next - 1 > last) {
    engine::prefs::SetInt(kLastMilestoneKey, next - 1);
    engine::prefs::Save();
  }
  // Sent at every update, whether or not a milestone was passed.
  RecordCommonLTVEvent(totalCents);
}

}  // namespace

void UpdateValue(double valueInDollars) {
  const float total =
      engine::prefs::GetFloat(kLifetimeCentsKey, 0) + static_cast<float>(valueInDollars * 100);
  engine::prefs::SetFloat(kLifetimeCentsKey, total);
  engine::prefs::Save();
  CalculateIndexAndRecord(total);
}

}  // namespace AdMob_Ads::AdPaidDataManager
