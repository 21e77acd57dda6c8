/*
 * Runs the probe_lab scene and looks its nodes up by name, checking position, animator state and
 * children after key presses or a few frames. Both tests build their own GameDriver, so what one
 * moves or switches off does not reach the other.
 */
#include <gtest/gtest.h>

#include "engine/character/character_animator.h"
#include "engine/scenes.h"
#include "support/game/game_driver.h"

namespace {

engine::Node Probe(const char* name) { return engine::ActiveScene().Property(name); }
std::string StateOf(const char* name) {
  return Probe(name).GetInChildren<engine::CharacterAnimator>()->CurrentState();
}

TEST(MotionProbes, TheirKeysStartThemAndRPutsThemBack) {
  GameDriver game({.scene = "probe_lab"});
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(Probe("reacher").Position().x, 0.75f);

  for (const char key : {'1', '7', ' '}) game.PressKey(key);
  game.Wait(1.5f);
  EXPECT_EQ(StateOf("puller"), "LevelSave");
  EXPECT_EQ(StateOf("leaper"), "HighSave");
  EXPECT_GT(Probe("leaper").Position().x, 2);
  EXPECT_GT(glm::length(Probe("thrown").Position()), 2);
  EXPECT_EQ(Probe("follower").Position(), Probe("thrown").Position());

  game.PressKey('r');
  game.Frames(3);
  EXPECT_EQ(StateOf("puller"), "Idle");
  // Compared exactly, so three frames after the key the positions must be zero itself, reacher's
  // too, which had got to x 0.75 before any key was pressed.
  for (const char* name : {"leaper", "reacher", "thrown"}) EXPECT_EQ(Probe(name).Position(), Vec3(0)) << name;
}

TEST(MotionProbes, PropsAreHandedOutAndTakenBack) {
  GameDriver game({.scene = "probe_lab"});
  game.Frames(3);
  EXPECT_EQ(Probe("cloth").Property("materials").Elements().size(), 1u);
  EXPECT_EQ(Probe("holder").Children().size(), 1u);
  Probe("holder").SetActive(false);
  game.Frames(1);
  EXPECT_TRUE(Probe("holder").Children().empty());
}

}  // namespace
