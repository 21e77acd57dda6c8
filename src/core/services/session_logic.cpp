#include "ads_analytics/promotion/date_time_logic.h"
#include "core/records/player_prefs_constant.h"
#include "engine/behaviour.h"
#include "engine/preferences.h"

// Counts the app's starts and remembers the day of the first.
class SessionLogic : public engine::Behaviour {
  void OnStart() override {
    using PlayerPrefsConstant::SESSION_COUNT;
    engine::prefs::SetInt(SESSION_COUNT, engine::prefs::GetInt(SESSION_COUNT) + 1);
    if (!engine::prefs::HasKey(PlayerPrefsConstant::DATE_FIRST_OPENED)) DateTimeLogic::RecordFirstOpened();
  }
};

REGISTER_BEHAVIOUR(SessionLogic);
