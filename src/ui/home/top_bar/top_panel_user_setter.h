#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The player's picture in the top bar, with the level and the XP ring. XP is given in percent.
class TopPanelUserSetter : public engine::Behaviour {
 public:
  void SetUserDetails(int level, float fillPercentage);
  // Fills the ring up to the new XP, going once round when a level was gained.
  void UpdateUserLevelXP(int level, float fillAmount);
  void UpdateUserImageSpriteAndName();

 private:
  engine::Routine SetUserImage();
  engine::Routine LerpFill(float previousFill, float currentFill, int newLevel);
  engine::Routine Fill(float from, float to, float seconds);

  engine::Text levelField = Field("levelField");
  engine::Image userImage = Field("userImage");
  engine::Image fillImage = Field("fillImage");

  engine::Task pictureWait, filling;
};
