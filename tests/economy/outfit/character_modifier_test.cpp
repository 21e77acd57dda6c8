/*
 * Checks how CharacterModifier dresses the figures of the figure_lab scene, reading the result
 * from scene properties instead of the component's own state. Tests set the shared player and turn
 * data, call the component through Figure, and step frames so that loading can finish before they
 * look. Between them they cover who wears which outfit, overlapping loads, refused ids and turning
 * a figure by dragging.
 */
#include "economy/outfit/character_modifier.h"

#include <gmock/gmock.h>

#include "core/session/data_manager.h"
#include "engine/scenes.h"
#include "support/game/game_driver.h"

namespace {

namespace UIData = DataManager::UIData;
using testing::HasSubstr;

// Model ids start with 102, as shirts start with 104 and gloves with 108 in the data below.
constexpr char kFair[] = "102rh0goylxor";
constexpr char kDark[] = "10280yu75l0hl";
constexpr char kWoman[] = "102iqs3ijpwsd";

// One figure of the lab, as it looks from outside.
struct Figure {
  // Looks the node up in the active scene, so a GameDriver must have loaded the lab first.
  explicit Figure(const char* name) : node(engine::ActiveScene().Property(name).As<engine::Node>()) {}

  // Lets figure->UpdateAsset() reach the component, while figure.Hair() and the other dot calls
  // read what is visible.
  CharacterModifier* operator->() const { return node.Get<CharacterModifier>().Get(); }
  std::string Wears(const char* slot) const { return node.Property(slot); }
  std::string Skin() const { return node.Property("skinSurface").Member("texture"); }
  bool HasRelief() const { return node.Property("skinSurface").Member("embossed"); }
  bool IsShown() const { return node.Property("meshes").As<engine::Node>().IsActive(); }
  // Joins the styles of all active hair nodes, so two left on together would read like
  // "quiffcurls" and fail an equality check; none gives an empty string.
  std::string Hair() const {
    std::string styles;
    for (const engine::Object& hair : node.Property("hairParent").As<engine::Node>().Children()) {
      if (hair.IsActive()) styles += hair.Property("style").As<std::string>();
    }
    return styles;
  }

  engine::Node node;
};

void SignInAsWoman() {
  UIData::playerDetails.userId = "me";
  UIData::playerDetails.selectedKitType = 1;
  UIData::playerDetails.femaleStriker.model.selectedId = kWoman;
  UIData::playerDetails.femaleStriker.shirt.selectedId = "104skyhoops00";
  UIData::playerDetails.femaleStriker.gloves.selectedId = "108ice0000000";
}

TEST(CharacterModifier, DressesEachRoleAsWhoeverHasItInTheTurn) {
  GameDriver game({.scene = "figure_lab"});
  SignInAsWoman();
  UIData::oStrikerModelId = {kDark, "101i983geu9qu", "", "104redstripes"};
  game.Frames(3);
  const Figure striker("striker"), keeper("keeper"), showcase("showcase");
  // Gloves are checked before SetMaterials is called here, so the figures must have dressed
  // themselves during the first frames.
  EXPECT_THAT(keeper.Wears("_108Tex"), HasSubstr("108ice0000000"));
  EXPECT_THAT(striker.Wears("_108Tex"), HasSubstr("108orange0000"));

  // On my turn the striker is the signed-in woman and the keeper the opponent; otherwise they
  // swap. The showcase keeps the player's look both times.
  for (const bool myTurn : {true, false}) {
    DataManager::GamePlayData::IsMyTurn = myTurn;
    for (const Figure& figure : {striker, keeper, showcase}) figure->SetMaterials();
    game.Frames(3);
    const Figure& mine = myTurn ? striker : keeper;
    const Figure& theirs = myTurn ? keeper : striker;
    EXPECT_THAT(mine.Wears("_104Tex"), HasSubstr("104skyhoops00"));
    EXPECT_EQ(mine.Hair(), "ponytail");
    EXPECT_FALSE(mine.HasRelief());
    EXPECT_THAT(theirs.Wears("_104Tex"), HasSubstr("104redstripes"));
    EXPECT_EQ(theirs.Hair(), "curls");
    EXPECT_TRUE(theirs.HasRelief());
    EXPECT_EQ(showcase.Hair(), "ponytail");
  }
}

TEST(CharacterModifier, LoadsOneModelAtATimeAndKeepsThoseItHasSeen) {
  GameDriver game({.scene = "figure_lab"});
  game.Frames(3);
  const Figure striker("striker");
  EXPECT_EQ(striker.Hair(), "quiff");

  striker->UpdateAsset(kFair);
  // Arrives while the first model is still loading and is dropped: the skin checked below is that
  // of kFair. The figure stays hidden until that load is done.
  striker->UpdateAsset(kDark);
  EXPECT_FALSE(striker.IsShown());
  game.Frames(2);
  EXPECT_TRUE(striker.IsShown());
  EXPECT_THAT(striker.Skin(), HasSubstr(kFair));

  // No frame passes before the checks, so this model has to come from those already held; a fresh
  // load would hide the figure, as above.
  striker->UpdateAsset("10252u81v5c00");
  EXPECT_TRUE(striker.IsShown());
  EXPECT_EQ(striker.Hair(), "quiff");
}

TEST(CharacterModifier, UnknownItemsLeaveTheCharacterAsHeWas) {
  GameDriver game({.scene = "figure_lab"});
  game.Frames(3);
  const Figure striker("striker");
  // Covers known prefixes with unknown items, an unknown prefix with path characters, and an id
  // shorter than a prefix.
  for (const char* uid : {"102nobody0000", "104nothing000", "999../../x", "1"}) striker->UpdateAsset(uid);
  EXPECT_FALSE(striker->UpdateModel(static_cast<ModelState>(2)));
  game.Frames(2);
  EXPECT_TRUE(striker.IsShown());
  EXPECT_THAT(striker.Wears("_104Tex"), HasSubstr("104limestrike"));

  // A good id must still load after the refused ones, which shows that a failed load does not
  // block the next.
  striker->UpdateAsset(kDark);
  game.Frames(2);
  EXPECT_EQ(striker.Hair(), "curls");
}

TEST(FigureTour, ADragAcrossTheShowcaseTurnsIt) {
  GameDriver game({.scene = "figure_lab"});
  game.Frames(3);
  const Figure keeper("keeper"), showcase("showcase");
  keeper->UpdateAsset(kDark);
  game.Wait(0.5f);
  game.Screenshot("figures");

  const float yaw = showcase.node.EulerAngles().y;
  // This drag runs at height 0.2, off the showcase, and must leave the yaw exactly as it was; the
  // next one, at 0.5, turns it.
  game.Swipe({{0.3f, 0.2f}, {0.5f, 0.2f}}, 0.2f);
  EXPECT_EQ(showcase.node.EulerAngles().y, yaw);
  game.Swipe({{0.3f, 0.5f}, {0.4f, 0.5f}}, 0.2f);
  // DeltaAngle takes the short way round, so going from 5 to 345 degrees counts as -20 and not
  // 340.
  EXPECT_LT(DeltaAngle(yaw, showcase.node.EulerAngles().y), -15);

  // The body is switched to the female one before her model and shirt are put on.
  showcase->UpdateModel(ModelState::FEMALE);
  showcase->UpdateAsset(kWoman);
  showcase->UpdateAsset("104goldensash");
  game.Frames(3);
  game.Screenshot("figures_woman");
}

}  // namespace
