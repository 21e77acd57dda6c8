#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "progression/leagues/league_ladder.h"

// One league of the ladder: its plate in its colour, and the circle and bar that light up to it.
class LeagueCard final : public engine::Behaviour {
 public:
  void SetLeagueCard(const std::string& leagueName, const std::string& colorCode, int leagueIndex,
                     int oldIndex);
  void PlayTransitionAnimation() const { GetObject().Set("entered", true); }
  // The bar to the league below fills or empties; the circle lights or goes out with it.
  void BarFillAnim(bool full) const { GetObject().Set("filled", full); }
  void LeagueReached(bool reached) const;
  // The league that a fall starts from: its circle goes small and dim at once.
  void LeagueLeftAtOnce() const;
  void FinalNewLeagueBlinkAnim() const;
  void FlashPlate(int quarterMs, bool swell) const;
  engine::Widget Circle() const { return circleFill; }
  bool IsReached() const { return GetObject().Property("reached").As<bool>(); }

 private:
  engine::Text leagueNameText = Field("leagueNameText");
  engine::Graphic leagueCardImage = Field("leagueCardImage");
  engine::Widget circleFill = Field("circleFill");
  engine::Object fill = Field("fill");
};

// The league ladder: every league from the top down, with the player's picture on the league last shown,
// which then moves to the league the player is in now.
class LeaguesManager final : public engine::Behaviour {
 public:
  static inline engine::Ref<LeaguesManager> Instance;

  void BackButtonFunction();
  // What the ladder played, once it has: for tests and the tour.
  Leagues::Move PlayedMove() const { return playedMove; }
  bool IsIdle() const { return idle; }
  // From 0 at the top to 1 at the foot.
  float ScrollProgress() const { return scrollView.Progress().y; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnBackKey();
  void InstantiateLeagueCards();
  void SetProfileImage();
  engine::Routine PlayTransitionAnimation();
  engine::Routine PlayPromotedAnimation();
  engine::Routine PlayDemotedAnimation();
  engine::Tween ScrollTo(float progress, float seconds);
  engine::Routine ScrollPast(int league, float past, int steps);
  engine::Routine MoveProfile(int league, bool fromBelow);
  void ResultTextAnim(Leagues::Move move);
  static void UpdateCurrentLeague();

  std::vector<engine::Ref<LeagueCard>> cards;  // By league, the lowest first.
  int oldIndex = 0, newIndex = 0;
  Leagues::Move playedMove = Leagues::Move::NONE;
  bool idle = false;
  bool closing = false;

  engine::Button backButton = Field("backButton");
  engine::ScrollView scrollView = Field("scrollView");
  engine::Object leaguesParent = Field("leaguesParent");
  engine::Widget profile = Field("profile");
  engine::Image profilePicture = Field("profilePicture");
  engine::Text resultText = Field("resultText");
  engine::Template cardTemplate = Field("cardTemplate");
};
