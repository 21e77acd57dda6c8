/*
 * Loads the stadium scene into a camera test scene and checks how it is dressed: which stadium is
 * picked, in which language's textures, and what the camera's side and the quality level leave
 * out. Tests set the static player data, the locale or the quality level first and call Load
 * after, because the stadium takes them up as it loads. One test also flies a ball by hand to see
 * the net give.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/records/asset_keys/stadiums.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/localisation.h"
#include "engine/scenes.h"
#include "engine/world/graphics.h"
#include "engine/world/particles.h"
#include "engine/world/trail.h"
#include "online_match/camera/camera_movement.h"
#include "online_match/stadium/set_stadium_texture.h"
#include "online_match/stadium/stadium_textures.h"
#include "support/game/game_driver.h"

namespace {

namespace UIData = DataManager::UIData;
using enum CameraMovement::CameraState;

class Stadium : public testing::Test {
 protected:
  // Waits until it is dressed.
  engine::Ref<StadiumTextures> Load() {
    // Unloading first makes a second call in the same test dress a new stadium under the settings
    // of that moment.
    engine::UnloadScene("AddStadium");
    game.Frames(3);
    engine::LoadScene("AddStadium");
    // The placeholder has to be seen before its going is awaited; otherwise the next wait could
    // pass before the scene has put it up.
    game.WaitFor("StadiumPlaceholder");
    game.WaitUntilGone("StadiumPlaceholder");
    return engine::Find<StadiumTextures>();
  }

  // Leaves the camera in the keeper's state, the last of the two.
  void ScreenshotBothEnds(const std::string& name) {
    for (const auto& [state, end] : {std::pair(STRIKER, "_striker"), std::pair(KEEPER, "_keeper")}) {
      engine::Find<CameraMovement>()->SetState(state);
      game.Wait(0.2f);
      game.Screenshot(name + end);
    }
  }

  GameDriver game{{.scene = "CameraLab"}};
};

using StadiumTour = Stadium;

TEST_F(Stadium, IsChosenByTierOrMatchCount) {
  // The friendly expects 0 although its tier is 3. With tiers on show the index is the tier less
  // one, held within 0 to 3: tier 3 gives 2, tier 0 gives 0 and tier 9 gives 3. Without them the
  // match count decides, in line with its remainder by four: 5 gives 1 and 8 gives 0.
  const struct {
    bool friendly, tiersShown;
    int tier, matches, expected;
  } cases[] = {{true, true, 3, 5, 0},   {false, true, 3, 5, 2}, {false, false, 3, 5, 1},
               {false, false, 3, 8, 0}, {false, true, 0, 5, 0}, {false, true, 9, 5, 3}};
  for (const auto& match : cases) {
    UIData::isFriendlyMatch = match.friendly;
    UIData::isTierVisible = match.tiersShown;
    UIData::tierNumber = match.tier;
    UIData::playerDetails.totalMatchPlayed = match.matches;
    EXPECT_EQ(Load()->Index(), match.expected) << "tier " << match.tier << ", matches " << match.matches;
  }
}

TEST_F(StadiumTour, EachIsDressedInItsOwnTextures) {
  UIData::isTierVisible = true;
  for (int index = 0; index < 4; ++index) {
    // Tiers count from one and the texture tables from zero.
    UIData::tierNumber = index + 1;
    const auto stadium = Load()->Stadium();
    EXPECT_EQ(stadium->crowdMaterial.Texture(), engine::Picture::Load(Stadiums::crowdTexture[index]));
    EXPECT_EQ(stadium->baseMaterial.Texture(), engine::Picture::Load(Stadiums::baseTexture[index]));
    EXPECT_FALSE(stadium->goalPost.IsActive());
    ScreenshotBothEnds(fmt::format("stadium_{}", index + 1));
  }

  // Comes after the loop, so the four pictures above are free of fog and this one shows the last
  // stadium, index 3.
  engine::SetFog(true);
  game.Find("Lab").Property("fog").As<engine::Object>().SetActive(true);
  ScreenshotBothEnds("stadium_fog");
}

TEST_F(Stadium, CanBeRedressedInOneGo) {
  const auto stadium = Load()->Stadium();
  const auto dresser = stadium->GetObject().Add<SetStadiumTexture>();
  // Nothing is reloaded between the steps, so each has to replace what the one before put on.
  for (int index = 3; index >= 0; --index) {
    dresser->Dress(index);
    EXPECT_EQ(stadium->advertMaterial.Texture(),
              engine::Picture::Load(NonRetina::advertisementTexture[index]));
    EXPECT_EQ(stadium->doubleFlagMaterial.Texture(), engine::Picture::Load(NonRetina::doublePoleFlag[index]));
  }
  // The tables end at index 3. A direct call with 4 throws, whereas a tier that is too high is
  // held to the last stadium on loading.
  EXPECT_THROW(dresser->Dress(4), std::out_of_range);
}

// The boards' words, and the cheer on the fans' banner behind the goal, are the language's own, in every
// language the game speaks; only the game's name stays.
TEST_F(Stadium, ItsBoardsAreWordedInTheLanguageOnShow) {
  constexpr std::string_view kBanner = "Sprites/NonRetina/GamePlay/StadiumAssets/Flags/flag_neutral_double";
  const std::string_view boards[] = {Stadiums::advertisementTexture[0], Stadiums::advertisementTexture[3],
                                     kBanner};
  for (const std::string& table : engine::ListAssets(engine::AssetKind::Texts, "texts")) {
    // A name such as texts/tr gives tr. One without a slash stays whole, as npos plus one wraps
    // round to 0.
    const std::string language = table.substr(table.find('/') + 1);
    ASSERT_TRUE(engine::SelectLocale(language));
    for (const std::string_view board : boards) {
      const std::string worded = engine::LocalisePicture(board);
      // A worded name is not enough: the picture it names has to load too.
      EXPECT_TRUE(engine::Picture::Load(worded)) << language << " " << board;
      // An unchanged name is right for the default language alone; in another it means that the
      // board has no picture of its own.
      EXPECT_EQ(worded == board, language == engine::kDefaultLocale) << language << " " << board;
    }
  }
  // The names were checked above without a stadium; this loads one, to see that dressing goes by
  // the same names. Tier 4 is index 3.
  ASSERT_TRUE(engine::SelectLocale("tr"));
  UIData::isTierVisible = true;
  UIData::tierNumber = 4;
  const auto stadium = Load()->Stadium();
  EXPECT_EQ(stadium->advertMaterial.Texture(),
            engine::Picture::Load("Sprites/NonRetina/GamePlay/StadiumAssets/adverts_old_texture_tr"));
  EXPECT_EQ(stadium->doubleFlagMaterial.Texture(), engine::Picture::Load(std::string(kBanner) + "_tr"));
  // The locale belongs to the whole process, so it is put back for whatever runs next.
  ASSERT_TRUE(engine::SelectLocale(engine::kDefaultLocale));
}

// The flags and the smoke behind the goal are at the keeper's camera's back, and the far end's flags at the
// striker's. A flag that comes back into sight waves again.
TEST_F(Stadium, EachEndsDetailIsLeftOutWhileItsCameraLooksAway) {
  const auto stadium = Load()->Stadium();
  // The striker comes twice, so that flags hidden in the keeper's view are seen to return and wave
  // again.
  for (const auto state : {STRIKER, KEEPER, STRIKER}) {
    engine::Find<CameraMovement>()->SetState(state);
    game.Wait(0.2f);
    const bool atTheGoal = state == STRIKER;
    SCOPED_TRACE(atTheGoal ? "striker" : "keeper");
    int flags = 0;
    for (const auto& swing : stadium->detailGroup.GetAllInChildren<engine::Animator>()) {
      const auto flag = swing->GetObject().As<engine::Node>();
      const bool behindTheGoal = flag.Position().z > 0;
      // Two yes-or-no values are compared: in the keeper's view atTheGoal is false, so a flag at a
      // negative z, false as well, is expected on show, and one at a positive z is not.
      EXPECT_EQ(flag.IsActiveInHierarchy(), behindTheGoal == atTheGoal) << flag.Position().z;
      EXPECT_EQ(swing->IsPlaying(), flag.IsActiveInHierarchy());
      ++flags;
    }
    // Without the count, a search that found no flags would pass, as the checks in the loop would
    // not run.
    EXPECT_EQ(flags, 6);
    for (const auto& smoke : stadium->smokeGroup.GetAllInChildren<engine::Particles>())
      EXPECT_EQ(smoke->GetObject().IsActiveInHierarchy(), atTheGoal);
  }
}

TEST_F(StadiumTour, TheNetGivesOnlyWhereTheBallReachesIt) {
  Load();
  const engine::Node ball = game.Find("Lab").Property("ball");
  const engine::Material net = game.Find("Lab").Property("net");
  const auto camera = engine::Find<CameraMovement>();
  ball.GetInChildren<engine::Trail>()->SetTime(0.5f);
  // Flies the ball from z 35.5 to 54.33 in 60 frames and returns how far the net bulges a moment
  // after it lands.
  const auto bulgeAfterShotAt = [&](Vec2 aim, const char* picture) {
    ball.SetPosition({0, 0.128f, 35.5f});
    camera->SetState(STRIKER);
    // Long enough for the bulge of an earlier shot to die down, as the end of this test confirms.
    game.Wait(2);
    camera->StartFollowing();
    for (int frame = 1; frame <= 60; ++frame) {
      const float t = frame / 60.0f;
      // Sideways the ball moves with the square of t, so it bends late; its height grows fast and
      // then levels off. For the aim {2, 1.3}, halfway at t 0.5, x is 0.5 and y is 0.128 + 0.975 =
      // 1.103; at t 1 the whole aim is reached.
      ball.SetPosition({aim.x * t * t, 0.128f + aim.y * t * (2 - t), Mix(35.5f, 54.33f, t)});
      game.Frames(1);
      if (frame == 35) game.Screenshot(fmt::format("{}_in_flight", picture));
    }
    game.Wait(0.1f);
    game.Screenshot(picture);
    return net.Property("bulge").As<float>();
  };

  EXPECT_EQ(bulgeAfterShotAt({-5, 1}, "shot_wide"), 0);
  EXPECT_GT(bulgeAfterShotAt({2, 1.3f}, "shot_in_the_net"), 0.2f);
  game.Wait(2);
  EXPECT_EQ(net.Property("bulge").As<float>(), 0);
}

// Edge smoothing leaves the inside of the busy pictures alone, which their alpha marks in the view; where
// the view is drawn as it is, with no smoothing, a mark would show the sky through the stands.
TEST_F(Stadium, MarksItsBusyPicturesApartOnlyWhenTheEdgesAreSmoothed) {
  for (const int level : {0, 1, 2}) {
    engine::SetQualityLevel(level);
    const auto stadium = Load()->Stadium();
    // A set drops duplicates: four materials that all hold 0 leave one entry, and four entries
    // mean that no two materials share a mark.
    std::set<float> marks;
    for (const engine::Material& material :
         {stadium->baseMaterial, stadium->crowdMaterial, stadium->seatsMaterial, stadium->advertMaterial})
      marks.insert(material.Property("pictureAreaAlpha").As<float>());
    if (level == 0) {
      EXPECT_EQ(marks, std::set{0.0f});
    } else {
      EXPECT_EQ(marks.size(), 4u) << "quality level " << level;
      EXPECT_FALSE(marks.contains(0.0f)) << "quality level " << level;
    }
  }
}

TEST_F(StadiumTour, WeakDevicesGetNoSmokeOrDetail) {
  UIData::isTierVisible = true;
  UIData::tierNumber = 4;
  for (int level = 0; level <= 3; ++level) {
    engine::SetQualityLevel(level);
    const auto stadium = Load()->Stadium();
    EXPECT_EQ(stadium->smokeGroup.IsActive(), level >= 2);
    EXPECT_EQ(stadium->detailGroup.IsActive(), level >= 2);
    // Tier 4 takes colour 3. It is checked at levels 0 and 1 too, where the smoke group is
    // inactive but still coloured.
    EXPECT_EQ(stadium->smokeGroup.GetInChildren<engine::Particles>()->Colors(),
              std::vector{UIConstants::ColourPallet::SmokeColor[3]});
    if (level == 0) ScreenshotBothEnds("stadium_lowest_quality");
  }
}

}  // namespace
