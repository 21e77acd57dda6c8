/*
 * Runs the WorldLab scene and checks the parts of the 3D world that need no window: camera
 * projection and choice, trigger boxes, trails and particles. The tests share one fixture, which
 * looks up the scene's objects by property name and holds its ball. They move nodes and then let
 * frames or seconds pass before they look at the result.
 */
#include <gtest/gtest.h>

#include "engine/world/camera.h"
#include "engine/world/particles.h"
#include "engine/world/polyline.h"
#include "engine/world/trail.h"
#include "engine/world/triggers.h"
#include "support/game/game_driver.h"

namespace engine {
namespace {

// The order of the fields matters: `ball` is looked up through Part(), which needs `game` to be
// running already.
class World : public testing::Test {
 protected:
  Node Part(const char* name) { return game.WaitFor("Lab").Property(name); }

  GameDriver game{{.scene = "WorldLab"}};
  Node ball = Part("ball");
};

using WorldTour = World;

// The point lies 10 m ahead and, with a 70 degree view, 1 m above the axis: 0.5 + 0.1 / (2 * tan
// 35) is about 0.571.
TEST_F(World, PlusXIsOnTheRightForACameraThatLooksAlongPlusZ) {
  const Ref<Camera> camera = Camera::Main();
  ASSERT_EQ(camera->GetNode().Forward(), kForward);
  const Vec3 point{1, 3, 52};
  const Vec3 seen = camera->WorldToViewport(point);
  EXPECT_GT(seen.x, 0.5f);
  EXPECT_NEAR(seen.y, 0.5f + 0.1f / (2 * std::tan(glm::radians(35.0f))), 1e-3f);
  EXPECT_FLOAT_EQ(seen.z, 10);

  // Turned by 170 degrees, the camera looks back along -z, so +x is on its left and the first
  // point has a negative depth.
  camera->GetNode().SetEulerAngles({10, 170, 0});
  EXPECT_LT(camera->WorldToViewport({1, 0, 30}).x, camera->WorldToViewport({-1, 0, 30}).x);
  EXPECT_LT(camera->WorldToViewport(point).z, 0);
}

TEST_F(World, ARayThroughAProjectedPointLeadsBackToIt) {
  const Ref<Camera> camera = Camera::Main();
  camera->GetNode().SetEulerAngles({8, -12, 3});
  const Vec3 point{-2, 1, 52.45f};
  const Ray ray = camera->ViewportRay(XY(camera->WorldToViewport(point)));
  EXPECT_LT(glm::distance(HitPlane(ray, {0, 0, 52.45f}, kForward).value(), point), 1e-3f);
  // This plane lies behind the camera, so there is no hit.
  EXPECT_FALSE(HitPlane(ray, {0, 0, 10}, kForward));
  EXPECT_FALSE(HitPlane(Ray{}, {0, -1, 0}, kUp));

  const Vec3 pixels = camera->WorldToScreen(point);
  EXPECT_LT(glm::distance(camera->ScreenToWorld(XY(pixels), pixels.z), point), 1e-3f);
}

TEST_F(World, TheActiveCameraOfHighestPriorityLeads) {
  EXPECT_EQ(Camera::Main()->GetNode(), Part("near"));
  Part("far").Get<Camera>()->SetPriority(3);
  EXPECT_EQ(Camera::Main()->GetNode(), Part("far"));
  Part("far").Destroy();
  game.Frames(1);
  EXPECT_EQ(Camera::Main()->GetNode(), Part("near"));
  Part("near").SetActive(false);
  game.Frames(1);
  EXPECT_FALSE(Camera::Main());
}

// A jump from z 44 to 46 counts though no frame finds the ball inside, while one of 15 m counts as
// a replacement, not a flight.
TEST_F(World, ASphereSetsOffABoxOncePerVisitAtAnySpeed) {
  base::Tracked listener;
  std::vector<std::string> tags;
  Part("wall").Get<TriggerBox>()->entered.Add(&listener,
                                              [&](Object visitor) { tags.push_back(visitor.Tag()); });
  const auto visitsAlong = [&](std::initializer_list<Vec3> path) {
    tags.clear();
    for (const Vec3& place : path) {
      ball.SetPosition(place);
      game.Wait(0.05f);
    }
    return tags.size();
  };

  EXPECT_EQ(visitsAlong({{1.5f, 1, 44}, {1.5f, 1, 46}}), 1);
  EXPECT_EQ(tags, std::vector<std::string>{"Ball"});
  EXPECT_EQ(visitsAlong({{0, 1, 45.1f}, {0, 1, 45}, {0, 1, 44.9f}, {0, 1, 44}}), 1);
  EXPECT_EQ(visitsAlong({{0, 2.2f, 44}, {0, 2.2f, 46}}), 0) << "over it";
  EXPECT_EQ(visitsAlong({{0, 1, 50}, {0, 1, 35}}), 0) << "put back on its spot";
}

TEST_F(WorldTour, TrailsAndParticlesComeAndGo) {
  const auto trail = ball.GetInChildren<Trail>();
  const auto shards = Part("target").GetInChildren<Particles>();
  const auto confetti = Part("confetti").Get<Particles>();
  Part("line").Get<Polyline>()->SetPoints(
      std::array{Vec3(-2, 1.5f, 52.5f), Vec3(0, 1.5f, 52.5f), Vec3(2, 0.5f, 52.5f)});
  confetti->Play();
  trail->SetTime(0.5f);
  for (float t = 0; t < 1; t += GameDriver::kFrame) {
    ball.SetPosition({2 * t * t, 0.12f + 1.3f * t, 35.5f + 18.8f * t});
    game.Frames(1);
  }
  // Half a second at 18.8 m/s makes 9.4 m; the drift sideways and upwards adds a little, within
  // the tolerance.
  EXPECT_NEAR(trail->Length(), 9.4f, 0.6f);

  Part("target").Property("face").As<Node>().SetActive(false);
  shards->Play();
  game.Wait(0.12f);
  EXPECT_GT(shards->Count(), 0);
  game.Screenshot("world_effects");

  confetti->Stop();
  // Stop() leaves the pieces in the air to live out their time.
  EXPECT_TRUE(confetti->IsPlaying());
  game.Wait(3);
  EXPECT_EQ(trail->Length(), 0);
  EXPECT_FALSE(shards->IsPlaying());
  EXPECT_FALSE(confetti->IsPlaying());
}

}  // namespace
}  // namespace engine
