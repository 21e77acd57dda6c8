// Small key-driven scripts for trying out a keeper's clips. Each goes on a Footballer with the bench's
// controller, and names its `animator` and a `target` node.

#include "engine/character/character_animator.h"
#include "engine/input.h"

namespace {

constexpr char kSave[] = "Save";

// What the probes share: a keeper, and a target that his right hand can be drawn to.
class KeeperProbe : public engine::Behaviour {
 protected:
  void OnStart() override { animator->SetArmGoals({{"Hold.R", target}}); }

  void BackToStart() const {
    animator->SetInteger(kSave, 0);
    animator->SetArmWeight(0);
    keeper.SetPosition(start);
  }

  const engine::Node keeper = GetObject().As<engine::Node>();
  const Vec3 start = keeper.Position();
  const engine::Ref<engine::CharacterAnimator> animator = Field("animator");
  const engine::Node target = Field("target");
};

}  // namespace

// Key 1 dives with a light pull on the hand, and R stands up again.
class AnimationKeeperTest : public KeeperProbe {
  static constexpr float kReachTime = 0.4f;
  static constexpr float kLandTime = 0.8f;

  void OnUpdate() override {
    if (engine::KeyPressed('1')) {
      animator->SetInteger(kSave, 1);
      animator->SetArmWeight(0);
      timer = 0;
    }
    if (engine::KeyPressed('R')) animator->SetInteger(kSave, 0);

    const float frame = engine::DeltaTime();
    if (timer < kReachTime) {
      animator->SetArmWeight(0.8f * Clamp01(0.8f * frame / kReachTime));
    } else if (timer < kLandTime) {
      animator->SetArmWeight(0.8f - 0.6f * Clamp01(0.6f * frame / (kLandTime - kReachTime)));
    }
    timer += frame;
  }

  float timer = kLandTime;
};

// Key 7 dives at the target as fast as a swipe of `testSpeed` would make it, and R stands up again.
class AnimationTest : public KeeperProbe {
 public:
  void PlayAnimation(int anim, Vec3 position, float speed) {
    animator->SetSpeed(speed);
    animator->SetInteger(kSave, anim);
    destination = position + kHandToBody;
    pace = glm::distance(keeper.Position(), *destination) / (animationLength / speed);
    After(kReachTime / speed, [this] { destination->y = kHandToBody.y; });
  }

  // Dives so as to reach for a ball as it arrives.
  void ShotData(Vec3 ballPosition, float timeOfFlight) {
    After(timeOfFlight - kReachTime / Speed(),
          [this, ballPosition] { PlayAnimation(kAnim, ballPosition, Speed()); });
  }

 private:
  static constexpr int kAnim = 7;
  static constexpr float kReachTime = 0.1f;
  static constexpr Vec3 kHandToBody{1.9f, -1.57f, 0};

  float Speed() const { return GetSlopeAndConstant({30, 0.75f}, {120, 1.25f}).At(testSpeed); }

  void OnUpdate() override {
    if (engine::KeyPressed('7')) PlayAnimation(kAnim, target.Position(), Speed());
    if (engine::KeyPressed('R')) {
      CancelDelayedCalls();
      destination.reset();
      BackToStart();
    }
    if (destination)
      keeper.SetPosition(MoveTowards(keeper.Position(), *destination, pace * engine::DeltaTime()));
  }

  const float testSpeed = Field("testSpeed").Or(75.0f);
  const float animationLength = Field("animationLength").Or(1.0f);
  std::optional<Vec3> destination;
  float pace = 0;
};

// Reaches for the target from the start, then steps under it and lets go. R stands up again.
class keeperanimtest : public KeeperProbe {
  void OnEnable() override { StartRoutine(Reach()); }

  void OnUpdate() override {
    if (!engine::KeyPressed('R')) return;
    base::log::Debug("reset pressed");
    StopAllRoutines();
    BackToStart();
  }

  engine::Routine Reach() {
    co_await FadeWeight(0, 1, reachTime);
    keeper.SetPosition({target.Position().x - (xOff.x - handOffset.x), start.y, start.z});
    co_await FadeWeight(1, 0, dropLength);
  }

  engine::Routine FadeWeight(float from, float to, float seconds) {
    for (float time = 0; time < seconds; time += engine::DeltaTime()) {
      animator->SetArmWeight(Lerp(from, to, time / seconds));
      co_await engine::NextFrame();
    }
    animator->SetArmWeight(to);
  }

  const float reachTime = Field("reachTime");
  const float dropLength = Field("dropLength");
  const Vec3 xOff = Field("xOff");
  const Vec3 handOffset = Field("handOffset");
};

namespace KeeperTest {

// Dives when it is told of a shot.
class KeeperAnimationTest : public engine::Behaviour {
 public:
  void Save() const { animator->SetInteger(kSave, 1); }

 private:
  const engine::Ref<engine::CharacterAnimator> animator = Field("animator");
};

}  // namespace KeeperTest

// Keeps two markers, and the offset that a developer has measured between them, in a scene.
struct OffsetCalc : engine::Behaviour {
  const engine::Node from = Field("from");
  const engine::Node to = Field("to");
  Vec3 offset = Field("offset").Or(Vec3(0));
};

REGISTER_BEHAVIOUR(AnimationKeeperTest);
REGISTER_BEHAVIOUR(AnimationTest);
REGISTER_BEHAVIOUR(keeperanimtest);
REGISTER_BEHAVIOUR(KeeperTest::KeeperAnimationTest);
REGISTER_BEHAVIOUR(OffsetCalc);
