#pragma once

#include "core/utils/action_manager.h"
#include "practice/goal_board/practice_mode_goal_post.h"
#include "practice/hud/practice_mode_canvas_manager.h"
#include "practice/levels/level_manager.h"
#include "practice/tutorial/star_tutorial_manager.h"

namespace PracticeMode {

// Runs the practice scene, with no server: prepares each shot, judges it, and settles a level that is over.
class PracticeModeManager : public SceneObjectController, public PracticeSession {
 public:
  // Present from the moment the scene is built.
  static inline engine::Ref<PracticeModeManager> Instance;

  PracticeModeManager() { Instance = this; }

  Vec3 BallSpot() const override { return ballStartingPosition; }
  void UpdateInitialBallPostion() override;
  void UpdateStrikerAttributes() override;
  float WindDisplacement() const override { return levelManager->starWindManager->Displacement(); }
  void StrikerInputReceived() override { tutorial->StrikerInputReceived(records.strikerInputValues); }
  void ShotTaken() override;
  void UpdateScore(Vec3 finalPosition) override;
  void SetInputState() override;

  float BallSpeed() const { return records.strikerOutputValues.GroundSpeed(); }
  Vec3 BallFinalPosition() const { return ballFinalPosition; }

  // Both end in their result popup, after an interstitial if one is due.
  engine::Routine OnLevelSuccess();
  engine::Routine OnLevelFailed();

  // Gives the running level up. Its life stays lost.
  void BackButtonFunction();
  // To the scene that the player came from.
  void GoBack() const;

  // The analytics of the failed level's popup.
  static void PopupTryAgainButton();
  static void PopupSkipButton();

  ActionManager<> ResetAction;           // A shot is ready.
  ActionManager<> OnStrikerShootAction;  // The ball is kicked.
  ActionManager<> OnGameEnd;             // A level is won or lost.

  const engine::Ref<LevelManager> levelManager = Field("levelManager");
  const engine::Ref<PracticeModeCanvasManager> canvasManager = Field("canvasManager");

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetNextRound();
  void Reset();
  SHOT_RESULT JudgeShot() const;
  void GoBackInBetweenLevel() const;
  void AfterInterstitial(std::function<void()> action);

  engine::Ref<PracticeModeGoalPost> goalPost = Field("goalPost");
  engine::Ref<Tutorial::StarTutorialManager> tutorial = Field("tutorial");

  PracticeModeState state = PracticeModeState::Start;
  int currentShot = 0;  // Over all levels of this stay.
  Vec3 ballStartingPosition = Constants::BALL_POSITION;
  Vec3 ballFinalPosition{};
  bool shouldResetBullsEye = false;
};

inline PracticeModeCanvasManager& Hud() { return *PracticeModeManager::Instance->canvasManager; }

}  // namespace PracticeMode
