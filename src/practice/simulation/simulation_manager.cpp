/*
 * Alternates two kinds of turn for one person: odd turns shoot, even turns keep goal against the
 * shot still held in the records. SetNewTurn prepares the scene after a pause, and EndTurn reads
 * the outcome, updates the score and starts SetNewTurn again, so the two keep each other going.
 * Meanwhile the panel's buttons and sliders write straight into Scene().tuning.
 */
#include "practice/simulation/simulation_manager.h"

#include "core/session/data_manager.h"
#include "match/ball/ball.h"
#include "match/goal/goal_post.h"
#include "match/keeper/keeper.h"
#include "match/striker/striker.h"
#include "online_match/camera/camera_movement.h"
#include "practice/simulation/test_slider.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

namespace {

using DataManager::GamePlayData::IsMyTurn;

constexpr int kAnimCount = 8;
constexpr int kTopProgression = 9;
constexpr float kFirstPause = 0.5f;
constexpr float kPause = 2;

// The sliders of the panel, by their names, and what each of them tunes.
constexpr std::pair<std::string_view, float StrikerSO::*> kSliders[] = {
    {"DxClamp", &StrikerSO::deltaXMax},           {"CurveMultiplier", &StrikerSO::curveMultiplier},
    {"MinCurvePoint", &StrikerSO::minCurvePoint}, {"MidCurvePoint", &StrikerSO::midCurvePoint},
    {"MaxCurvePoint", &StrikerSO::maxCurvePoint}, {"StartCurveValue", &StrikerSO::minCurve},
    {"MidCurveValue", &StrikerSO::midCurve},      {"EndCurveValue", &StrikerSO::endCurve},
};

// The views point to string literals, so they stay valid for as long as a caller keeps them.
std::string_view ResultName(SaveType result) {
  switch (result) {
    case SaveType::TOO_EARLY: return "TOO EARLY";
    case SaveType::TOO_LATE: return "TOO LATE";
    case SaveType::OUT: return "OUT";
    case SaveType::NOT_SAVE: return "NOT SAVE";
    case SaveType::SAVE: return "SAVE";
    default: return "UNHANDLED RESULT";
  }
}

}  // namespace

void SimulationManager::OnCreate() {
  Scene().session = this;
  IsMyTurn = true;
  // Bound ahead of OnStart, so that the tuning holds the panel's levels before the first turn
  // begins.
  BindPanel();
}

void SimulationManager::OnStart() {
  if (const auto audio = AudioManager::Instance()) audio->LoadSceneSounds(AudioConstants::gamePlay);
  Sound::PlayStatic(AudioConstants::PRACTICE_AMBIANCE);
  Scene().ball->GetBall()->shootBall.Add(this, [this] { overlay.Set("waiting", false); });
  StartRoutine(SetNewTurn());
}

void SimulationManager::BindPanel() {
  animButton.OnClick().Add(this, &SimulationManager::UpdateAnim);
  for (LevelStepper* stepper : {&power, &curve, &accuracy, &goalKeeping}) {
    stepper->down.OnClick().Add(this, [this, stepper] { Step(*stepper, -1); });
    stepper->up.OnClick().Add(this, [this, stepper] { Step(*stepper, 1); });
    // A step of 0 moves nothing, but fills in the label and sends the starting levels to the
    // tuning.
    Step(*stepper, 0);
  }
  // Sliders are matched by object name, and one that is not in the table stays unbound. They come
  // after the steppers, so they show the tuning as those have left it.
  for (const auto& slider : GetObject().GetAllInChildren<Simulation::TestSlider>()) {
    for (const auto& [name, tuned] : kSliders) {
      if (slider->GetObject().Name() != name) continue;
      slider->SetValue(Scene().tuning.striker.*tuned);
      slider->onValueChanged.Add(this,
                                 [tuned = tuned](float value) { Scene().tuning.striker.*tuned = value; });
    }
  }
}

void SimulationManager::EndTurn() {
  const StrikerOutputValues& shot = records.strikerOutputValues;
  ShowBallSpeed(shot.ballActualSpeed);
  // SetMainText appends, so the last turn's text has to go first.
  ResetMainText();
  SetMainText(fmt::format("Swipe {:.2f}/s, bend {:.2f}.", records.strikerInputValues.drawSpeed,
                          records.strikerInputValues.deltaX));
  if (IsMyTurn) {
    const BallRegion region =
        Scene().goal.GetRegionInGoal(shot.ballFinalPosition.x, shot.ballFinalPosition.y);
    const bool scored = region == BallRegion::INSIDE || region == BallRegion::COLLIDE_IN;
    // The bool adds 1 or 0: three goals become four after a GOAL and stay three after a POST.
    overlay.Set("goals", goals += scored);
    Announce(scored ? "GOAL" : region == BallRegion::OUT ? "OUT" : "POST", scored);
  } else {
    const KeeperOutputValues& verdict = records.keeperOutputValues;
    const bool saved = verdict.save == SaveType::SAVE;
    overlay.Set("saves", saves += saved);
    ShowResult(verdict.save);
    // A shot of 0.90 s with the swipe at 0.60 s reads 0.30. A swipe later than the ball gives a
    // negative number.
    SetMainText(fmt::format("Dive at {:.0f}°, {:.2f} s before the ball.", verdict.swipeAngle,
                            shot.keeperShotDuration - verdict.swipeTime));
    Announce(verdict.save == SaveType::NOT_SAVE ? "WRONG WAY" : ResultName(verdict.save), saved);
  }
  StartRoutine(SetNewTurn());
}

// The count goes up before the pause, so the first turn is 1: the striker's, after half a second.
// Turn 2 is the keeper's, after two seconds. IsMyTurn and the verdict change after the pause,
// which leaves the last result on the screen until then.
engine::Routine SimulationManager::SetNewTurn() {
  ++count;
  co_await engine::Seconds(count == 1 ? kFirstPause : kPause);

  GamePlay::DependencyManager& scene = Scene();
  IsMyTurn = count % 2 == 1;
  Announce("", false);
  overlay.Set("striking", IsMyTurn);
  overlay.Set("waiting", true);
  scene.ball->GetBall()->ResetBall();
  scene.striker->ResetValues();
  scene.striker->GetNode().SetScale(Vec3(IsMyTurn ? 0.9f : 1));
  scene.keeper->ResetKeeper();
  scene.keeper->GetObject().SetActive(!IsMyTurn);
  scene.goalPost->SetKeeperPost();
  scene.cam->SetState(IsMyTurn ? CameraMovement::CameraState::STRIKER : CameraMovement::CameraState::KEEPER);

  if (IsMyTurn) {
    scene.striker->SetInputState();
  } else {
    base::log::Debug("Inside the keeper logic");
    // The last dive's verdict must not carry over into this turn. The striker's records are left
    // alone, because they are the shot to be played back.
    records.keeperOutputValues = {};
    co_await engine::Seconds(kPause);
    scene.striker->ReceiveStrikerData();
    // From the run-up on, as in a match: a finger that comes down just before the kick has to count.
    records.strikerOutputValues.strikerAnim = anim;
    scene.keeper->SetInputState();
  }
}

// With a firstLevel of 1 the levels run from 1 to 10, and a step beyond either end changes
// nothing. The striker's three levels go in together because their setter takes them in one call.
void SimulationManager::Step(LevelStepper& stepper, int step) {
  stepper.progression = std::clamp(stepper.progression + step, 0, kTopProgression);
  stepper.label.SetText(fmt::format("<b>Level:</b> {}", stepper.Level()));
  Scene().tuning.striker.SetStrikerAttribute(power.Level(), curve.Level(), accuracy.Level());
  Scene().tuning.keeper.SetPlayerGoalKeeping(goalKeeping.Level());
}

// Runs from 0 to 7 and then starts again at 0. The keeper's turn picks the number up when the
// striker's run-up begins.
void SimulationManager::UpdateAnim() {
  anim = (anim + 1) % kAnimCount;
  animText.SetText(std::to_string(anim));
}

void SimulationManager::ShowResult(SaveType result) const {
  angleDetails.SetText(fmt::format("Result: {}", ResultName(result)));
}

void SimulationManager::ShowBallSpeed(float speed) const { ballSpeed.SetText(fmt::format("{}", speed)); }

// Adds to what is already shown, with a space after each piece, so the calls of one turn read as
// one line.
void SimulationManager::SetMainText(std::string_view info) const {
  base::log::Debug("{}", info);
  mainDetailText.SetText(fmt::format("{}{} ", mainDetailText.GetText(), info));
}

// An empty text clears the word, as at the start of a turn.
void SimulationManager::Announce(std::string_view text, bool good) const {
  if (good) Sound::Play(AudioConstants::CHEER_1);
  overlay.Set("good", good);
  overlay.Set("verdict", std::string(text));
}

REGISTER_BEHAVIOUR(SimulationManager);
