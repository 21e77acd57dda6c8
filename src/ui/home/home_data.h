#pragma once

#include "engine/behaviour.h"
#include "ui/home/profile/profile_data.h"

namespace HomeScreen {

// All that the home screen shows about the player.
struct HomeScreenData {
  ProfileData profileData;
};

// Fills the Home tab's screen on every visit.
class HomeData : public engine::Behaviour {
 public:
  static inline engine::Ref<HomeData> Instance;

  // For a screen that covered this one, and may have changed what it shows: the bags and the challenges
  // button.
  void Refresh();
  void ShowChallenges();

  static ProfileData GetProfiledata();
  static HomeScreenData GetHomeData() { return {GetProfiledata()}; }

 private:
  void OnCreate() override {
    Instance = this;
    CheckAndUpdateCareerModeLevel();
  }
  // The bags build themselves as they start.
  void OnStart() override { ShowChallenges(); }
  // The higher practice level wins, whether the device or the profile holds it.
  static void CheckAndUpdateCareerModeLevel();

  engine::Object challengesButton = Field("challengesButton");
};

}  // namespace HomeScreen
