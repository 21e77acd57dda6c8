#pragma once

#include <vector>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "engine/routine.h"
#include "ui/home/profile/profile_data.h"

struct BallStats;
struct UserDetails;

// A bar of segments: the player's own level in one colour, the ball's bonus after it in another.
class AttributeBarFill : public engine::Behaviour {
 public:
  // A bar of no segments shows none; levels beyond the bar fill it and no more.
  void ShowBar(int total, int player, int ball);
  // Pulses the first empty segment; a full bar has none, and does nothing.
  void ShowUpgrade();
  int StatTotal() const { return statTotal; }

 private:
  int total = 0;
  int statTotal = 0;
};

// A list of up to four skill rows, its children: each a title, a bar of segments and the value, in that
// order.
class SkillAttributes : public engine::Behaviour {
 public:
  static constexpr int MAX_SKILLS = 4;

  // Shows a row for each skill, and hides the rows left over.
  void GenerateSkills(const std::vector<HomeScreen::SkillsData>& skills);
  // Shows the new rows; the titles of the rows whose value changed play their animation, if they have one.
  void UpdateSkills(const std::vector<HomeScreen::SkillsData>& prevSkills,
                    const std::vector<HomeScreen::SkillsData>& newSkills);
  // The sum of the rows' values.
  static void TotalAttributes(const engine::Text& text, const std::vector<HomeScreen::SkillsData>& skills);
  // Of the first four children, shows those below `count` and hides the others.
  static void EnableDisableChildren(const engine::Object& parent, int count);

 private:
  std::vector<engine::Text> titles;
  std::vector<engine::Ref<AttributeBarFill>> attributes;
};

// Draws a list of skill rows that it is given, in the skill list that it holds.
class SkillContent : public engine::Behaviour {
 public:
  void ShowProfile(const std::vector<HomeScreen::SkillsData>& customSkillsData);

 private:
  void SetSkillsData(const std::vector<HomeScreen::SkillsData>& skills);

  engine::Ref<SkillAttributes> skillsManager = Field("skillsManager").Or(engine::Ref<SkillAttributes>());
};

// The four skills of the player's profile: the player's levels and the selected ball's bonus, and their sum.
class Skills : public engine::Behaviour {
 public:
  static constexpr int totalPlayerAttribute = 6;
  static constexpr int totalBallAttribute = 5;

  static std::vector<HomeScreen::SkillsData> SetAttributeStats(const UserDetails& player);
  // A ball's own three skills, each against what a ball reaches.
  static std::vector<HomeScreen::SkillsData> SetBallStats(const BallStats& stats);
  void SetProfilePlayerRating();
  // The player's skills in the skill list; after the first time, the rows that changed since show it.
  void ShowSkillsDetails();
  // A ball's skills in the skill list.
  void ShowSkillsDetails(const BallStats& stats);

 private:
  void OnEnable() override { SetProfilePlayerRating(); }
  SkillAttributes& List();

  std::vector<HomeScreen::SkillsData> customSkillsData;
  std::vector<HomeScreen::SkillsData> previousSkillsData;
  bool firstGeneration = true;

  std::vector<engine::Text> titles = Field("titles").Or(std::vector<engine::Text>());
  std::vector<engine::Text> values = Field("values").Or(std::vector<engine::Text>());
  std::vector<engine::Ref<AttributeBarFill>> bars =
      Field("bars").Or(std::vector<engine::Ref<AttributeBarFill>>());
  engine::Text totalAttributesText = Field("totalAttributesText").Or(engine::Text());
  engine::Ref<SkillAttributes> skillAttribute = Field("skillAttribute").Or(engine::Ref<SkillAttributes>());
};

// A bar of fillers made from a template: the player's level in his sprite, then the ball's bonus in its own,
// the rest as the template draws them. It is drawn once it has its size, and starts empty each time it shows.
class AttributeFill : public engine::Behaviour {
 public:
  static constexpr float barsGap = 5;
  static constexpr float fillerHeight = 14;

  void UpdateAttributes(int totalFillers, int ballAttrCount, int playerAttrCount);
  const std::vector<engine::Image>& Fillers() const { return fillers; }

 private:
  void OnCreate() override;
  void OnDisable() override;
  engine::Routine Fill();

  engine::Template filler = Field("filler");
  engine::Picture fillerPlayer;
  engine::Picture fillerBall;
  std::vector<engine::Image> fillers;
  Vec2 barSize;
  int totalFillers = 0;
  int playerAttrCount = 0;
  int ballAttrCount = 0;
  engine::Task filling;
};
