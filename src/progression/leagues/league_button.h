#pragma once

#include <string>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The home screen's league: its name in its colour. A tap opens the ladder, and so does the popup queue once
// after the player has moved to another league.
class LeagueButton final : public engine::Behaviour {
 public:
  static inline engine::Ref<LeagueButton> Instance;

  void SetButton(const std::string& leagueText, const std::string& colorCode);
  // Opens the ladder over the home tabs, unless another screen covers them; returns it.
  engine::Object LeagueButtonFunction();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  void Tapped() { LeagueButtonFunction(); }

  // One ladder waits in the popup queue at a time, however often the button is set up.
  static inline bool ladderQueued = false;
  friend class LeaguesManager;

  engine::Button button = Field("button");
  engine::Text leagueText = Field("leagueText");
  engine::Graphic buttonImage = Field("buttonImage");
  engine::Template leaguePanel = Field("leaguePanel");
};
