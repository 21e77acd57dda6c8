#include <gmock/gmock.h>

#include "core/records/asset_keys/prefabs.h"
#include "engine/assets/picture.h"
#include "engine/assets/templates.h"
#include "social/profile/skills.h"
#include "support/game/home_fixture.h"
#include "ui/language/language_utils.h"

namespace {

using LanguageUtils::GetLocaleString;

// A bar's segments as drawn: 'p' in the player's orange, 'b' in the ball's lime, '.' in the faint white of
// what is still to gain, '?' in any other colour.
std::string Segments(const engine::Object& bar) {
  const auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
  };
  std::string drawn;
  for (const engine::Object& row : bar.Children()) {
    for (const engine::Object& segment : row.Children()) {
      if (!engine::Graphic::Accepts(segment)) continue;
      const Color colour = segment.As<engine::Graphic>().GetColor();
      drawn += near(colour, {1, 148 / 255.f, 18 / 255.f, 1})             ? 'p'
               : near(colour, {184 / 255.f, 249 / 255.f, 13 / 255.f, 1}) ? 'b'
               : near(colour, {1, 1, 1, 0.3f})                           ? '.'
                                                                         : '?';
    }
  }
  return drawn;
}

struct Row {
  const char* title;
  const char* value;
  const char* segments;
};

class SkillsPanel : public HomeFixture {
 protected:
  engine::Object Open() {
    panel = engine::Instantiate(Prefabs::skillsPanel, game.Find("homeScreen"));
    return panel;
  }
  std::vector<engine::Object> Parts(int row) const {
    return game.Find(fmt::format("skillsPanel/skillRow{}", row)).Children();
  }
  // The rows shown, and no more.
  void ExpectRows(const std::vector<Row>& rows) const {
    for (int i = 0; i < SkillAttributes::MAX_SKILLS; ++i) {
      SCOPED_TRACE(i);
      const bool shown = i < static_cast<int>(rows.size());
      EXPECT_EQ(game.IsShown(fmt::format("skillsPanel/skillRow{}", i)), shown);
      if (!shown) continue;
      const auto parts = Parts(i);
      ASSERT_EQ(parts.size(), 3u);
      EXPECT_EQ(parts[0].As<engine::Text>().GetText(), GetLocaleString(rows[i].title));
      EXPECT_EQ(parts[2].As<engine::Text>().GetText(), rows[i].value);
      EXPECT_EQ(Segments(parts[1]), rows[i].segments);
    }
  }
  float TitleScale(int row) const { return Parts(row)[0].As<engine::Widget>().Scale().x; }

  engine::Object panel;
};

// The player's four skills: his level in orange, the ball's bonus after it in lime, against what a level and
// a ball reach together (goalkeeping, which no ball plays, against a level alone), and their sum. Shown
// again after an upgrade, only the row that changed pulses its name.
TEST_F(SkillsPanel, ThePlayersSkillsShowLevelAndBallAndOnlyAChangedRowPulses) {
  Arrive([](UserDetails& profile) {
    profile.userPlayingAttributes.power.playerLevel = 3;
    profile.userPlayingAttributes.accuracy.playerLevel = 0;
    profile.userPlayingAttributes.curve.playerLevel = 6;
    profile.userPlayingAttributes.goalKeeping.playerLevel = 6;
    profile.ballDetails.selectedBall.stats = {.power = 2, .accuracy = 0, .curve = 5};
  });
  const auto skills = Open().Get<Skills>();
  ASSERT_TRUE(skills);
  skills->ShowSkillsDetails();
  game.Wait(0.3f);
  ExpectRows({{"POWER", "5", "pppbb......"},
              {"ACCURACY", "0", "..........."},
              {"CURVE", "11", "ppppppbbbbb"},
              {"GOALKEEPING", "6", "pppppp"}});
  EXPECT_EQ(game.TextOf("skillsPanelTotal"), "22");
  for (int row = 0; row < 4; ++row) EXPECT_EQ(TitleScale(row), 1) << "Nothing changed on the first showing";

  player.userPlayingAttributes.power.playerLevel = 4;
  skills->ShowSkillsDetails();
  game.Wait(0.3f);
  ExpectRows({{"POWER", "6", "ppppbb....."},
              {"ACCURACY", "0", "..........."},
              {"CURVE", "11", "ppppppbbbbb"},
              {"GOALKEEPING", "6", "pppppp"}});
  EXPECT_EQ(game.TextOf("skillsPanelTotal"), "23");
  EXPECT_GT(TitleScale(0), 1.01f) << "Power changed";
  for (int row = 1; row < 4; ++row) EXPECT_EQ(TitleScale(row), 1) << row;
}

// A ball's three skills against what a ball reaches, the fourth row hidden; then rows that the panel is
// given, a bar of one segment among them.
TEST_F(SkillsPanel, ABallsSkillsAndGivenRowsTakeTheRowsTheyNeed) {
  Arrive();
  const auto skills = Open().Get<Skills>();
  ASSERT_TRUE(skills);
  skills->ShowSkillsDetails(BallStats{.power = 5, .accuracy = 0, .curve = 2});
  game.Frames(1);
  ExpectRows({{"POWER", "5", "bbbbb"}, {"ACCURACY", "0", "....."}, {"CURVE", "2", "bb..."}});

  panel.Get<SkillContent>()->ShowProfile(
      {{.title = "POWER", .playerAttr = 1, .ballAttr = 0, .totalAttr = 1},
       {.title = "ACCURACY", .playerAttr = 0, .ballAttr = 1, .totalAttr = 1},
       {.title = "CURVE", .playerAttr = 2, .ballAttr = 1, .totalAttr = 4},
       {.title = "GOALKEEPING", .playerAttr = 0, .ballAttr = 0, .totalAttr = 2}});
  game.Frames(1);
  ExpectRows(
      {{"POWER", "1", "p"}, {"ACCURACY", "1", "b"}, {"CURVE", "3", "ppb."}, {"GOALKEEPING", "0", ".."}});
}

// The filler bar is drawn once the layout has given it its width: the player's level in his filler, the
// ball's bonus in its own, the rest as the template has them, all of one width with the gaps between. Put
// away, it lets them all go, and shows none until it is given its counts again.
TEST_F(SkillsPanel, TheFillerBarFillsOnceItHasItsWidthAndEmptiesWhenPutAway) {
  Arrive();
  const engine::Object bar = engine::Instantiate(Prefabs::attributeFill, game.Find("homeScreen"));
  const auto fill = bar.Get<AttributeFill>();
  ASSERT_TRUE(fill);
  // Its total, then the ball's bonus, then the player's level.
  fill->UpdateAttributes(11, 2, 3);
  EXPECT_TRUE(fill->Fillers().empty()) << "Not before the layout";
  game.Frames(1);
  const float width = bar.As<engine::Widget>().Size().x;
  ASSERT_GT(width, 100);
  const char* const kPlayer = "Sprites/UI/Home/Profile/FillerPlayer";
  const char* const kBall = "Sprites/UI/Home/Profile/FillerBall";
  const char* const kEmpty = "Sprites/UI/Home/Profile/FillerEmpty";
  for (const char* key : {kPlayer, kBall, kEmpty}) ASSERT_TRUE(engine::Picture::Load(key)) << key;
  const auto& fillers = fill->Fillers();
  ASSERT_EQ(fillers.size(), 11u);
  for (std::size_t i = 0; i < fillers.size(); ++i) {
    SCOPED_TRACE(i);
    const char* expected = i < 3 ? kPlayer : i < 5 ? kBall : kEmpty;
    EXPECT_EQ(fillers[i].GetPicture().Key(), engine::Picture::Load(expected).Key());
    EXPECT_FLOAT_EQ(fillers[i].Size().x, (width - AttributeFill::barsGap * 10) / 11);
    EXPECT_FLOAT_EQ(fillers[i].Size().y, AttributeFill::fillerHeight);
  }

  bar.SetActive(false);
  game.Frames(1);
  EXPECT_TRUE(fill->Fillers().empty());
  EXPECT_TRUE(bar.Children().empty());
  bar.SetActive(true);
  game.Frames(2);
  EXPECT_TRUE(bar.Children().empty()) << "Until it is given its counts";
}

}  // namespace
