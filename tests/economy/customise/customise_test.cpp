#include <gmock/gmock.h>

#include <ranges>

#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/consumables.h"
#include "core/records/customisation_table.h"
#include "core/records/ownership.h"
#include "core/session/data_manager.h"
#include "economy/customise/styles.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/localisation.h"
#include "engine/assets/templates.h"
#include "engine/canvas/screen.h"
#include "support/game/customise_flows.h"
#include "support/game/driven_server.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "support/game/practice_flows.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/tab_switch.h"

namespace {

namespace UIData = DataManager::UIData;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Customise : public HomeFixture {
 protected:
  void OpenHub() {
    game.Tap("tabCustomise");
    game.WaitFor("customiseScreen");
    game.Wait(0.5f);
  }

  server::Player Stored() { return game.Server()->FindPlayer(player.userId).value(); }
};

TEST_F(Customise, EveryPageIsReachedByTapsAndLeftByTheBackButtonOrKey) {
  Arrive();
  OpenHub();
  for (const char* card : {"skill0", "skill1", "skill2", "skill3", "displayBallCard"}) {
    EXPECT_TRUE(game.IsShown(card)) << card;
  }
  const struct {
    const char* opener;
    const char* page;
    const char* content;
  } pages[] = {{"stylesButton", "stylesScreen", "item_104limestrike"},
               {"displayBallCard", "myAttributesScreen", "ball_777dkg0bo2gc4qw"},
               {"consumablesButton", "consumablesScreen", "Consumable_rabona"}};
  for (const auto& [opener, page, content] : pages) {
    for (const bool byKey : {true, false}) {
      SCOPED_TRACE(fmt::format("{} left by the {}", page, byKey ? "key" : "button"));
      game.Tap(opener);
      game.WaitFor(page);
      game.WaitFor(content);
      EXPECT_FALSE(game.IsShown("tabBar"));
      if (std::string_view(page) == "consumablesScreen") EXPECT_THAT(game.TextOf(content), HasSubstr("X1"));
      if (byKey) {
        game.PressBack();
      } else {
        game.Tap(fmt::format("{}/backButton", page));
      }
      game.WaitFor("customiseScreen");
      game.WaitUntilGone(page);
      EXPECT_TRUE(game.IsShown("tabBar"));
      // The footballer stands in his stadium again, not in front of the page's picture.
      EXPECT_FALSE(game.IsShown("tabBackground"));
    }
  }
}

// An outfit item's icon is drawn as a few flat shapes, which stay sharp at any size, not as a mosaic of its
// texture's blurred shading.
TEST(OutfitIcons, AreDrawnAsAFewSharpShapes) {
  const auto catalogue = engine::LoadData<CustomisationTable>("Server/Customisation");
  const Kits& kits = catalogue.kits;
  int icons = 0;
  for (const KitProperties* kind : {&kits.shirt, &kits.pant, &kits.socks, &kits.shoes, &kits.gloves}) {
    for (const KitListDetail& item : kind->listDetails) {
      const std::string key = fmt::format("{}{}/{}", NonRetina::outfitsFolder, item.id.substr(0, 3), item.id);
      const auto file = engine::FindAsset(engine::AssetKind::Picture, key);
      ASSERT_TRUE(file) << key;
      const std::string svg = base::ReadFile(*file).value();
      std::size_t shapes = 0;
      for (auto at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++shapes;
      EXPECT_LE(shapes, 40u) << item.id;
      ++icons;
    }
  }
  EXPECT_GT(icons, 20);
}

// The pages cover the tab bar but not the banner ad: with the banner up on a tall narrow phone, what a page
// scrolls or taps ends above it.
TEST(CustomiseLayout, NoPageReachesUnderTheBanner) {
  RunInOwnProcess([] {
    setenv("FOOTBALL_SIZE", "390x844", 1);
    GameDriver game;
    ReachHome(game);
    const engine::Widget banner = game.WaitFor("BannerAd");
    const float bannerTop = banner.Position().y + banner.Size().y / 2;
    game.Tap("tabCustomise");
    game.WaitFor("customiseScreen");
    const struct {
      const char *opener, *page, *bottom;
    } pages[] = {{"stylesButton", "stylesScreen", "categoryToggles"},
                 {"displayBallCard", "myAttributesScreen", "ballGridScroll"},
                 {"consumablesButton", "consumablesScreen", "consumablesList"}};
    for (const auto& [opener, page, bottom] : pages) {
      game.Tap(opener);
      game.WaitFor(page);
      game.Wait(1);
      const engine::Widget lowest = game.Find(bottom);
      EXPECT_GE(lowest.Position().y - lowest.Size().y / 2, bannerTop) << bottom;
      game.PressBack();
      game.WaitUntilGone(page);
    }
  });
}

// Every name, count and title on the specials page, in every language, on the smallest phones. A single
// word too long for its card breaks where its language allows (German "Präzisions-schuss") rather than
// shrinking past reading.
TEST(CustomiseLayout, TheSpecialsPageReadsOnSmallPhones) {
  constexpr float kSmallestPixels = 10;
  for (const char* size : {"320x568", "360x640"}) {
    ReachHomeInAWindowOf(size, {}, [&](GameDriver& game) {
      game.Tap("tabCustomise");
      game.WaitFor("customiseScreen");
      for (const std::string& language : engine::AvailableLocales()) {
        ASSERT_TRUE(engine::SelectLocale(language));
        game.Tap("consumablesButton");
        game.WaitFor("Consumable_rabona");
        game.Wait(0.5f);
        const engine::Object list = game.Find("consumablesList");
        for (const engine::Widget& label : LabelsUnder(list)) {
          const std::string text = label.As<engine::Text>().GetText();
          if (text.empty() || !label.Property("visible").As<bool>()) continue;
          EXPECT_GE(PixelsOf(label), kSmallestPixels)
              << fmt::format("\"{}\" at {} in {}", text, size, language);
        }
        // Each block is as high as its cards, which stay inside the page.
        ASSERT_TRUE(game.IsShown("category0"));
        for (int index = 0; game.IsShown(fmt::format("category{}", index)); ++index) {
          const engine::Object block = game.Find(fmt::format("category{}", index));
          for (const engine::Object& grid : block.Children()) {
            if (!grid.HasProperty("columns")) continue;
            const auto number = [&](const engine::Object& item, const char* name) {
              return item.Property(name).As<float>();
            };
            EXPECT_LE(number(grid, "y") + number(grid, "height"), number(block, "height")) << size;
            EXPECT_GE(number(grid, "x"), 0) << size;
            EXPECT_LE(number(grid, "x") + number(grid, "width"), number(block, "width")) << size;
          }
        }
        game.PressBack();
        game.WaitUntilGone("consumablesScreen");
      }
    });
  }
}

// Whether two widgets of one card cover some of the same canvas; two that only touch do not.
bool Overlap(const engine::Widget& one, const engine::Widget& other) {
  static constexpr float kTouching = 0.01f;
  const auto apart = [](float a, float aSize, float b, float bSize) {
    return std::abs(a - b) >= (aSize + bSize) / 2 - kTouching;
  };
  return !apart(one.Position().x, one.Size().x, other.Position().x, other.Size().x) &&
         !apart(one.Position().y, one.Size().y, other.Position().y, other.Size().y);
}

// The cards on the hub and on the balls page read on the smallest phone, in every language: their names at
// nine pixels or more and clear of everything else on their card (the mark of the worn ball, whose name is
// long, among it); their counts ("0/10", "MAX") and levels ("LEVEL 1", the number on a skill's badge) heavy
// and of ten pixels or more.
TEST(CustomiseLayout, TheCardsNamesCountsAndLevelsReadOnTheSmallestPhone) {
  static constexpr float kSmallestNamePixels = 9;
  static constexpr float kSmallestPixels = 10;
  static constexpr int kBold = 700;  // Font.Bold
  const auto edit = [](server::Player& player) {
    // A count at the top reads as a word.
    player.profile.userPlayingAttributes.goalKeeping = {
        .playerLevel = 6, .totalLevel = 6, .cards = 20, .coinsRequired = 25'000, .cardsRequired = 64};
    const auto catalogue = engine::LoadData<CustomisationTable>("Server/Customisation");
    const auto royalGold = std::ranges::find(catalogue.balls, "777r0royal3x8kt", &BallDetailsContent::id);
    ASSERT_NE(royalGold, catalogue.balls.end());
    player.profile.ballDetails.ballDetailsContent.push_back(*royalGold);
    player.profile.ballDetails.selectedBall = *royalGold;
  };
  ReachHomeInAWindowOf("320x568", edit, [](GameDriver& game) {
    game.Tap("tabCustomise");
    game.WaitFor("customiseScreen");
    for (const std::string& language : engine::AvailableLocales()) {
      ASSERT_TRUE(engine::SelectLocale(language));
      const auto isShown = [](const engine::Object& item) { return item.Property("visible").As<bool>(); };
      const auto expectNameRead = [&](const engine::Widget& label, const std::string& what) {
        EXPECT_GE(PixelsOf(label), kSmallestNamePixels) << what;
        const engine::Widget card = label.Parent().As<engine::Widget>();
        for (const engine::Object& item : card.Children()) {
          if (item == label || !engine::Widget::Accepts(item) || !isShown(item)) continue;
          const engine::Widget other = item.As<engine::Widget>();
          // The card's face, and what lies over all of it.
          if (other.Size() == card.Size()) continue;
          EXPECT_FALSE(Overlap(label, other)) << what << " under " << other.Name();
        }
      };
      // Checks the cards under the root, and gives the number of names among them.
      const auto expectCardsRead = [&](const engine::Object& root, int cards) {
        int names = 0;
        int levels = 0;
        int counts = 0;
        for (const engine::Widget& label : LabelsUnder(root)) {
          if (!isShown(label)) continue;
          const std::string name = label.Name();
          const std::string what =
              fmt::format("{} \"{}\" in {}", name, label.As<engine::Text>().GetText(), language);
          if (name == "ballName" || name == "skillName") {
            expectNameRead(label, what);
            ++names;
          } else if (name == "ballLevel" || name == "skillLevel" || name == "cardCount") {
            EXPECT_GE(label.Property("weight").As<int>(), kBold) << what;
            EXPECT_GE(PixelsOf(label), kSmallestPixels) << what;
            ++(name == "cardCount" ? counts : levels);
          }
        }
        EXPECT_EQ(levels, cards) << language;
        EXPECT_EQ(counts, cards) << language;
        return names;
      };

      game.Tap("displayBallCard");
      game.WaitFor("ball_777dkg0bo2gc4qw");
      game.Wait(0.5f);
      ASSERT_THAT(game.TextOf("ball_777dkg0bo2gc4qw/ballLevel"), HasSubstr(engine::Localise("Level")));
      ASSERT_TRUE(game.IsShown("ball_777r0royal3x8kt/selectedMark"));
      const auto balls = static_cast<int>(UIData::customisationTable.balls.size());
      EXPECT_EQ(expectCardsRead(game.Find("ballGridScroll"), balls), balls) << language;
      game.PressBack();
      game.WaitFor("customiseScreen");
      game.Wait(0.8f);
      // The worn ball's card at the side shows no name; the four skill cards do.
      EXPECT_EQ(expectCardsRead(game.Find("customiseScreen"), 5), 4) << language;
    }
    ASSERT_TRUE(engine::SelectLocale("en"));
  });
}

// The worn ball comes from the server: one that this build has no picture for is shown without one, the
// figures at home keep theirs, and the pages still open.
TEST(CustomiseBalls, AWornBallWithoutAPictureIsShownWithoutOne) {
  for (const char* id : {"", "null", "no such ball"}) {
    RunInOwnProcess([&] {
      GameDriver game;
      ReachHome(game, [&](server::Player& server) {
        server.profile.isAdDisabled = true;
        server.profile.ballDetails.selectedBall.id = id;
      });
      game.WaitFor("homeScreen");
      game.Wait(1);
      game.Tap("tabCustomise");
      game.WaitFor("customiseScreen");
      EXPECT_TRUE(game.IsShown("displayBallCard")) << id;
      game.Tap("displayBallCard");
      game.WaitFor("myAttributesScreen");
      game.WaitFor("ball_777dkg0bo2gc4qw");
    });
  }
}

// So are the outfit's items: a shirt id that this build has no picture for, owned first and worn, leaves the
// other shirts' pictures where they are.
TEST_F(Customise, AnItemWithoutAPictureIsShownWithoutOne) {
  Arrive([](UserDetails& profile) {
    auto& shirts = profile.maleStriker.shirt;
    shirts.enabledIds.insert(shirts.enabledIds.begin(), "[null]");
    shirts.selectedId = "";
  });
  OpenHub();
  game.Tap("stylesButton");
  game.WaitFor("item_104limestrike");
  EXPECT_TRUE(game.IsShown("item_[null]"));
  game.Wait(1);
}

TEST_F(Customise, WhatIsWornAndLookedAtReachesTheServerOnLeaving) {
  Arrive([](UserDetails& profile) {
    profile.unexploredAssetList = {"104redstripes", "105white00000", "107gold000000"};
    profile.maleStriker.shirt.enabledIds.push_back("104redstripes");
    profile.femaleStriker.shirt.enabledIds.push_back("104redstripes");
  });
  OpenHub();
  game.Tap("stylesButton");
  game.Tap("item_104redstripes");
  game.Wait(0.3f);
  EXPECT_EQ(player.maleStriker.shirt.selectedId, "104redstripes");
  game.PressBack();
  game.WaitFor("customiseScreen");
  game.Wait(0.3f);
  EXPECT_EQ(Stored().profile.maleStriker.shirt.selectedId, "104redstripes");
  EXPECT_EQ(Stored().profile.femaleStriker.shirt.selectedId, "104redstripes");
  EXPECT_THAT(Stored().profile.unexploredAssetList, testing::ElementsAre("105white00000", "107gold000000"));

  // Only looking: the marks go all the same, or they would come back with the next login.
  game.Tap("stylesButton");
  game.Tap("shorts");
  game.Wait(0.3f);
  game.Tap("stylesScreen/backButton");
  game.WaitFor("customiseScreen");
  game.Wait(0.3f);
  EXPECT_THAT(Stored().profile.unexploredAssetList, testing::ElementsAre("107gold000000"));
  EXPECT_EQ(Stored().profile.maleStriker.shirt.selectedId, "104redstripes");
}

// The row of items brings one to its middle and magnifies it there: after a swipe it glides, without a jump
// or a step back, to the tile nearest the middle; a tap brings that tile there and wears it.
// Every category's name reads on its tab on one line, large enough to read, in every language.
TEST_F(Customise, TheStylesTabsNameTheirCategoriesLegiblyInEveryLanguage) {
  Arrive();
  OpenHub();
  for (const std::string& language : engine::AvailableLocales()) {
    ASSERT_TRUE(engine::SelectLocale(language));
    game.Tap("stylesButton");
    game.WaitFor("item_104limestrike");
    for (const Styles::Category& category : Styles::kCategories) {
      const std::string name = engine::Localise(category.label);
      const auto labels = LabelsUnder(game.Find(category.imageName));
      const auto label = std::ranges::find_if(
          labels, [&](const engine::Widget& shown) { return shown.As<engine::Text>().GetText() == name; });
      ASSERT_NE(label, labels.end()) << language << ": " << name;
      const LabelFit fit = FitOf(*label);
      EXPECT_TRUE(fit.isOnOneLine) << language << ": " << name;
      EXPECT_GE(fit.shownSize, 10) << language << ": " << name;
    }
    game.PressBack();
    game.WaitFor("customiseScreen");
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
}

TEST_F(Customise, TheStylesRowSettlesOnTheTileNearestItsMiddleAndMagnifiesIt) {
  Arrive();
  OpenHub();
  game.Tap("stylesButton");
  game.WaitFor("item_104limestrike");
  game.Wait(0.5f);
  const engine::Widget row = game.Find("outfitRow");
  const auto centred = [&] {
    std::vector<std::string> found;
    for (const KitListDetail& shirt : UIData::customisationTable.kits.shirt.listDetails) {
      const engine::Widget tile = game.Find("item_" + shirt.id);
      const bool middle = std::abs(tile.Position().x - row.Position().x) < 1;
      EXPECT_FLOAT_EQ(tile.Scale().x, middle ? 1.75f : 1) << shirt.id;
      if (middle) found.push_back(shirt.id);
    }
    return found;
  };
  EXPECT_THAT(centred(), testing::ElementsAre("104limestrike")) << "the row opens on the shirt worn";

  const float height = row.Position().y / engine::CanvasSize().y;
  std::vector<float> places;
  game.onFrame = [&] { places.push_back(row.As<engine::ScrollView>().Progress().x); };
  game.Swipe({{0.65f, height}, {0.35f, height}}, 0.3f);
  places.clear();
  game.Wait(1.5f);
  game.onFrame = nullptr;
  for (std::size_t frame = 1; frame < places.size(); ++frame) {
    EXPECT_LE(std::abs(places[frame] - places[frame - 1]), 0.03f) << "frame " << frame;
    EXPECT_GE((places[frame] - places[frame - 1]) * (places.back() - places.front()), 0) << "frame " << frame;
  }
  const std::vector<std::string> settled = centred();
  ASSERT_EQ(settled.size(), 1);
  EXPECT_NE(settled[0], "104limestrike");
  EXPECT_EQ(player.maleStriker.shirt.selectedId, "104limestrike") << "scrolling chooses nothing";

  // The owned shirt is left of the middle now: a tap brings it back and wears it.
  game.Tap("item_104limestrike");
  game.Wait(1.5f);
  EXPECT_THAT(centred(), testing::ElementsAre("104limestrike"));
  EXPECT_TRUE(UIData::hasCostumeChanged);
}

TEST_F(Customise, ABodyChosenInTheCarouselReachesTheServer) {
  Arrive();
  OpenHub();
  const std::string openedOn = player.maleStriker.model.selectedId;
  // Three men, then a woman: one step back from the first man is her, and it wraps round.
  game.Tap("modelLeft");
  game.Wait(0.3f);
  EXPECT_EQ(player.selectedKitType, 1);
  // The carousel remembers the body it opened on as the one before the first switch.
  EXPECT_THAT(LoggedEvents("player_skin_event"),
              testing::ElementsAre(testing::StartsWith(fmt::format("prev_skin=\"{}\" ", openedOn))));
  game.Tap("modelRight");
  game.Tap("modelRight");
  game.Tap("modelRight");
  game.Wait(0.3f);
  EXPECT_EQ(player.maleStriker.model.selectedId, "10280yu75l0hl");
  game.Tap("tabHome");
  game.WaitFor("homeScreen");
  game.Wait(0.3f);
  EXPECT_EQ(Stored().profile.maleStriker.model.selectedId, "10280yu75l0hl");
  EXPECT_EQ(Stored().profile.selectedKitType, 0);

  OpenHub();
  game.Tap("modelLeft");
  game.Tap("stylesButton");
  game.WaitFor("stylesScreen");
  game.Wait(0.3f);
  EXPECT_EQ(Stored().profile.selectedKitType, 0);
  EXPECT_EQ(Stored().profile.maleStriker.model.selectedId, "102rh0goylxor");
}

TEST_F(Customise, ABallUnlockedByAnAdIsTheOneWornAfterLeaving) {
  Arrive([](UserDetails& profile) {
    BallDetailsContent street;
    street.id = "777k2street7m1a";
    street.name = "Street";
    street.type = "STANDARD";
    street.level = 1;
    street.cardsRequired = 10;
    street.stats = {.power = 2, .accuracy = 1, .curve = 1};
    profile.ballDetails.ballDetailsContent.push_back(street);
  });
  OpenHub();
  game.Tap("displayBallCard");
  game.Tap("ball_777dkg0bo2gc4qw");
  game.WaitFor("attributePopup");
  EXPECT_FALSE(game.CanTap("attributePopup/rightButton")) << "it is worn already";
  EXPECT_FALSE(game.IsShown("compareButton"));
  game.PressBack();
  game.WaitUntilGone("attributePopup");

  // Holding the compare control shows this ball against the one worn: one more point of power.
  game.Tap("ball_777k2street7m1a");
  const Vec2 compare = game.WaitFor("compareButton").Position() / engine::CanvasSize();
  game.TouchDown(compare);
  game.Frames(3);
  EXPECT_EQ(game.TextOf("powerRow"), "1 +1");
  game.TouchUp(compare);
  game.Frames(3);
  EXPECT_EQ(game.TextOf("powerRow"), "2");
  game.Tap("attributePopup/rightButton");
  game.Wait(0.3f);
  EXPECT_EQ(player.ballDetails.selectedBall.id, "777k2street7m1a");
  game.PressBack();
  game.WaitUntilGone("attributePopup");

  game.Tap("ball_777p5sunset3v8c");
  WatchRewardedAd(game);
  EXPECT_EQ(player.ballDetails.selectedBall.id, "777p5sunset3v8c");
  EXPECT_TRUE(game.IsShown("ball_777p5sunset3v8c/selectedMark"));
  // The mark of the ball in play leaves its name clear.
  game.Wait(0.3f);
  ASSERT_EQ(game.BoxesOf("ball_777p5sunset3v8c/ballName").size(), 1u);
  EXPECT_FALSE(game.BoxesOf("ball_777p5sunset3v8c/ballName")[0].Meets(
      game.BoxesOf("ball_777p5sunset3v8c/selectedMark")[0]));
  game.PressBack();
  game.WaitFor("customiseScreen");
  game.Wait(0.3f);
  EXPECT_EQ(ZureVodorDependencyManager::Instance->striker.Property("ball").As<std::string>(),
            "777p5sunset3v8c");
  const server::Player stored = Stored();
  EXPECT_EQ(stored.profile.ballDetails.selectedBall.id, "777p5sunset3v8c");
  ASSERT_EQ(stored.profile.ballDetails.ballDetailsContent.size(), 3);
  EXPECT_EQ(stored.profile.ballDetails.ballDetailsContent[2].attributeCardsCount, 1);
  // The game owns it by the server's rule, counted under its type.
  const BallDetails& own = player.ballDetails;
  const BallDetails& kept = stored.profile.ballDetails;
  EXPECT_EQ(std::tuple(own.standardBallsCount, own.premiumBallsCount, own.vipBallsCount),
            std::tuple(kept.standardBallsCount, kept.premiumBallsCount, kept.vipBallsCount));
}

// The ad plays on while its page goes: the item is owned all the same, and the outfit stays as the server has
// it.
TEST_F(Customise, AnItemWhoseAdEndsAfterItsPageWasLeftIsStillGranted) {
  Arrive();
  for (const auto& [opener, tile] :
       {std::pair("stylesButton", "item_104skyhoops00"), {"displayBallCard", "ball_777p5sunset3v8c"}}) {
    OpenHub();
    game.Tap(opener);
    if (std::string_view(tile).starts_with("item_")) BringIntoView(game, tile);
    game.Tap(tile);
    game.WaitFor("FullScreenAd");
    TabSwitch::Instance->SwitchToLastScreen();
    game.Wait(0.2f);
    WatchRewardedAd(game);
    game.Tap("tabHome");
    game.WaitFor("homeScreen");
  }
  game.Wait(0.3f);
  const UserDetails stored = Stored().profile;
  EXPECT_THAT(player.maleStriker.shirt.enabledIds, testing::Contains("104skyhoops00"));
  EXPECT_THAT(stored.femaleStriker.shirt.enabledIds, testing::Contains("104skyhoops00"));
  ASSERT_EQ(stored.ballDetails.ballDetailsContent.size(), 2);
  EXPECT_EQ(stored.ballDetails.ballDetailsContent[1].id, "777p5sunset3v8c");
  EXPECT_EQ(player.ballDetails.selectedBall.id, stored.ballDetails.selectedBall.id);
  EXPECT_EQ(player.maleStriker.shirt.selectedId, stored.maleStriker.shirt.selectedId);
}

// A ball that waits behind an ad says so on its card, on one line and no smaller than the English wording
// stands there, in every language: a longer wording shrank to a few pixels on the card's narrow strip.
TEST_F(Customise, ABallsAdOfferReadsOnItsCardInEveryLanguage) {
  Arrive();
  OpenHub();
  for (const std::string& language : engine::AvailableLocales()) {
    ASSERT_TRUE(engine::SelectLocale(language));
    game.Tap("displayBallCard");
    game.WaitFor("ball_777c6candy1n5fz/adLayer");
    const std::string offer = engine::Localise("Watch_To_Unlock");
    const auto labels = LabelsUnder(game.Find("ball_777c6candy1n5fz/adLayer"));
    ASSERT_EQ(labels.size(), 1u) << language;
    const LabelFit fit = FitOf(labels.front());
    EXPECT_TRUE(fit.isOnOneLine) << language << ": " << offer;
    EXPECT_GE(fit.shownSize, 9) << language << ": " << offer;
    game.PressBack();
    game.WaitFor("customiseScreen");
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
}

// What the shop sells for gems no ad unlocks: its tile shows the price, and a tap offers it as the shop does.
// Bought there, it is owned and worn; the others still wait behind an ad.
TEST_F(Customise, WhatTheShopSellsIsBoughtAndNotUnlockedByAnAd) {
  Arrive([](UserDetails& profile) { profile.cash = 100; });
  game.WaitUntil([] { return !UIData::shopObjectList.empty(); });
  OpenHub();
  game.Tap("displayBallCard");
  game.WaitFor("ball_777m7magma5s9iu");
  EXPECT_TRUE(game.IsShown("ball_777m7magma5s9iu/priceLayer"));
  EXPECT_FALSE(game.IsShown("ball_777m7magma5s9iu/adLayer"));
  EXPECT_THAT(game.TextOf("ball_777m7magma5s9iu/itemPrice"), testing::StartsWith("60"));
  EXPECT_TRUE(game.IsShown("ball_777c6candy1n5fz/adLayer"));
  EXPECT_FALSE(game.IsShown("ball_777c6candy1n5fz/priceLayer"));
  game.Tap("ball_777m7magma5s9iu");
  game.Tap("purchasePopUp/buyButton");
  game.WaitUntilGone("purchasePopUp");
  game.Wait(0.5f);
  EXPECT_EQ(player.cash, 40);
  EXPECT_FALSE(game.IsShown("FullScreenAd"));
  EXPECT_FALSE(game.IsShown("ball_777m7magma5s9iu/priceLayer"));
  game.PressBack();
  game.WaitFor("customiseScreen");

  game.Tap("stylesButton");
  BringIntoView(game, "item_104goldensash");
  EXPECT_TRUE(game.IsShown("item_104goldensash/priceLayer"));
  EXPECT_FALSE(game.IsShown("item_104goldensash/adLayer"));
  EXPECT_TRUE(game.IsShown("item_104skyhoops00/adLayer"));
  game.Tap("item_104goldensash");
  game.Tap("purchasePopUp/buyButton");
  game.WaitUntilGone("purchasePopUp");
  game.Wait(0.5f);
  EXPECT_EQ(player.cash, 10);
  EXPECT_EQ(player.maleStriker.shirt.selectedId, "104goldensash");
  game.Wait(0.5f);
  const UserDetails stored = Stored().profile;
  EXPECT_EQ(stored.cash, 10);
  EXPECT_TRUE(Ownership::OwnsOutfitItem(stored, "104goldensash"));
  EXPECT_TRUE(Ownership::OwnsBall(stored, "777m7magma5s9iu"));
}

// The hub of a player with the coins and cards for two levels of his power and of his ball, on a server whose
// verdicts come late.
class CustomiseUpgrade : public Customise {
 protected:
  void SetUp() override {
    Arrive([](UserDetails& profile) {
      profile.currentCoins = 10'000;
      profile.userPlayingAttributes.power.cards = 40;
      profile.ballDetails.ballDetailsContent[0].attributeCardsCount = 40;
      profile.ballDetails.selectedBall.attributeCardsCount = 40;
    });
    game.Server().DelayReplies(0.5);
    OpenHub();
  }
};

// Both popups' upgrade buttons, tapped twice before the verdict.
TEST_F(CustomiseUpgrade, ADoubleTapPaysOnce) {
  const auto doubleTap = [&] {
    game.WaitFor("attributePopup/leftButton");
    game.Wait(0.4f);
    const Vec2 point = game.Find("attributePopup/leftButton").Position() / engine::CanvasSize();
    game.TapAt(point);
    game.TapAt(point);
    game.Wait(1.5f);
  };

  game.Tap("skill0");
  doubleTap();
  EXPECT_EQ(game.Server().CountRequests("customisation_transaction"), 1);
  EXPECT_EQ(Stored().profile.userPlayingAttributes.power.playerLevel, 2);
  EXPECT_EQ(Stored().profile.currentCoins, 9'500);
  EXPECT_EQ(player.currentCoins, 9'500);
  game.PressBack();
  game.WaitUntilGone("attributePopup");

  game.Tap("displayBallCard");
  game.Tap("ball_777dkg0bo2gc4qw");
  doubleTap();
  EXPECT_EQ(game.Server().CountRequests("customisation_transaction"), 2);
  EXPECT_EQ(Stored().profile.ballDetails.ballDetailsContent[0].level, 2);
  EXPECT_EQ(Stored().profile.currentCoins, 9'000);
  // The page's total rose with the ball, against what it was when the page opened.
  EXPECT_EQ(game.TextOf("totalSkillScore"), "9");
  EXPECT_THAT(game.TextOf("attributePopup"), HasSubstr("1,200"));
}

// The popup is closed before the verdict: the card that it came from shows the new level all the same.
TEST_F(CustomiseUpgrade, AnsweredAfterItsPopupClosedShowsOnItsCard) {
  const struct {
    std::vector<std::string_view> taps;
    std::string_view card;
    std::string_view level;
  } cases[] = {{{"skill0"}, "skill0/skillLevel", "2"},
               {{"displayBallCard", "ball_777dkg0bo2gc4qw"}, "ball_777dkg0bo2gc4qw", "Level 2"}};
  for (const auto& upgrade : cases) {
    SCOPED_TRACE(upgrade.card);
    for (const std::string_view tap : upgrade.taps) game.Tap(tap);
    game.WaitFor("attributePopup/leftButton");
    game.Wait(0.4f);
    game.Tap("attributePopup/leftButton");
    game.PressBack();
    game.WaitUntilGone("attributePopup");
    game.Wait(1.5f);
    EXPECT_THAT(game.TextOf(upgrade.card), HasSubstr(upgrade.level));
  }
}

// A card with the cards for its next level bobs its upgrade arrow, which swells a little on its way down and
// keeps its size on its way up.
TEST_F(CustomiseUpgrade, TheUpgradeArrowSwellsOnItsWayDown) {
  ASSERT_TRUE(game.IsShown("skill0/upgradeIcon"));
  const engine::Widget arrow = game.Find("skill0/upgradeIcon");
  std::vector<std::pair<float, float>> frames;  // height, scale
  game.onFrame = [&] { frames.emplace_back(arrow.Position().y, arrow.Scale().x); };
  game.Wait(1.4f);
  game.onFrame = nullptr;
  ASSERT_FALSE(frames.empty());
  const auto [rest, largest] = std::ranges::minmax(frames | std::views::values);
  EXPECT_GT(largest, rest * 1.02f);
  EXPECT_LT(largest, rest * 1.15f);
  for (std::size_t frame = 1; frame < frames.size(); ++frame) {
    if (frames[frame].second > rest)
      EXPECT_LE(frames[frame].first, frames[frame - 1].first) << "frame " << frame;
  }
}

// An attribute at level 6, a ball at level 6 and one whose three stats are all 5 have no level left, however
// many cards are left over from their last upgrade: none offers an upgrade that the server would turn down,
// and none counts its cards towards a level that is not there: its bar reads "MAX".
TEST_F(Customise, WhatIsAtTheTopOffersNoUpgrade) {
  const auto catalogue = engine::LoadData<CustomisationTable>("Server/Customisation").balls;
  Arrive([&](UserDetails& profile) {
    profile.currentCoins = 100'000;
    profile.userPlayingAttributes.power = {
        .playerLevel = 6, .totalLevel = 6, .cards = 230, .coinsRequired = 25'000, .cardsRequired = 200};
    BallDetailsContent& worn = profile.ballDetails.ballDetailsContent[0];
    worn.level = 6;
    worn.stats = {3, 3, 2};
    worn.attributeCardsCount = 160;
    worn.cardsRequired = 150;
    worn.coinsRequired = 10'000;
    profile.ballDetails.selectedBall = worn;
    BallDetailsContent royal = *std::ranges::find(catalogue, "777r0royal3x8kt", &BallDetailsContent::id);
    royal.level = 4;
    royal.stats = {5, 5, 5};
    royal.attributeCardsCount = 40;
    royal.cardsRequired = 32;
    royal.coinsRequired = 32'000;
    profile.ballDetails.ballDetailsContent.push_back(royal);
  });
  OpenHub();
  EXPECT_FALSE(game.IsShown("ballsBadge")) << "No ball has a level to be had";
  for (const char* top : {"skill0", "displayBallCard"}) {
    EXPECT_THAT(game.TextOf(top), AllOf(HasSubstr("MAX"), Not(HasSubstr("/")))) << top;
  }
  EXPECT_THAT(game.TextOf("skill1"), AllOf(HasSubstr("/"), Not(HasSubstr("MAX")))) << "A level to go counts";
  const struct {
    std::vector<std::string_view> taps;
    std::string card;
  } cases[] = {{{"skill0"}, "skill0"},
               {{"displayBallCard", "ball_777dkg0bo2gc4qw"}, "ball_777dkg0bo2gc4qw"},
               {{"ball_777r0royal3x8kt"}, "ball_777r0royal3x8kt"}};
  for (const auto& [taps, card] : cases) {
    SCOPED_TRACE(card);
    for (const std::string_view tap : taps) game.Tap(tap);
    game.WaitFor("attributePopup/leftButton");
    game.Wait(0.4f);
    EXPECT_THAT(game.TextOf("attributePopup"), HasSubstr("MAX"));
    game.TapAt(game.Find("attributePopup/leftButton").Position() / engine::CanvasSize());
    game.Wait(1);
    EXPECT_EQ(game.Server().CountRequests("customisation_transaction"), 0);
    EXPECT_EQ(player.currentCoins, 100'000);
    game.PressBack();
    game.WaitUntilGone("attributePopup");
    EXPECT_FALSE(game.IsShown(card + "/upgradeIcon"));
    EXPECT_THAT(game.TextOf(card), AllOf(HasSubstr("MAX"), Not(HasSubstr("/"))));
  }
}

TEST_F(Customise, AnUpgradeShortOfCoinsOffersDealsAndChargesNothing) {
  Arrive([](UserDetails& profile) {
    profile.currentCoins = 100;
    profile.userPlayingAttributes.curve.cards = 10;
  });
  OpenHub();
  game.Tap("skill2");
  game.Tap("attributePopup/leftButton");
  game.WaitFor("notEnoughMoneyPopUp");
  EXPECT_EQ(game.Server().CountRequests("customisation_transaction"), 0);
  EXPECT_EQ(game.Server().CountRequests("secondary_deals_for_less_currency"), 1);
  EXPECT_EQ(Stored().profile.currentCoins, 100);
}

TEST_F(Customise, TheSpecialShotsWaitForTheInventoryAndMarkWhatItLacks) {
  Arrive();
  // The inventory comes late, and without its wall.
  game.Server().onReply = [](wire::Extension& reply) {
    if (reply.command != "get_inventory") return;
    auto list = base::FromJson<std::vector<ConsumableObject>>(
        base::ParseJson(reply.params.GetString("inventory_list")));
    std::erase_if(list, [](const ConsumableObject& each) { return each.consumableId == 11; });
    std::ranges::find(list, 5, &ConsumableObject::consumableId)->consumableCount = 0;
    reply.params.Put("inventory_list", base::Encode(list));
  };
  game.Server().DelayReplies(2);
  OpenHub();
  game.Tap("consumablesButton");
  game.WaitFor("consumablesScreen");
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("consumablesLoading"));
  EXPECT_FALSE(game.IsShown("Consumable_rabona"));

  game.WaitFor("Consumable_wall");
  EXPECT_FALSE(game.IsShown("consumablesLoading"));
  EXPECT_EQ(game.TextOf("Consumable_wall/count"), "X0");
  const Color missing = game.Find("Consumable_wall/count").As<engine::Text>().GetColor();
  EXPECT_NEAR(missing.r, 0.89f, 0.01f);
  EXPECT_NEAR(missing.g, 0.11f, 0.01f);
  EXPECT_EQ(game.TextOf("Consumable_smoke/count"), "X1");
  // None of a kind the server lists is owned all the same, and counted in the owned colour.
  EXPECT_EQ(game.TextOf("Consumable_hologram/count"), "X0");
  for (const char* owned : {"Consumable_smoke/count", "Consumable_hologram/count"}) {
    const Color color = game.Find(owned).As<engine::Text>().GetColor();
    EXPECT_GT(color.g, 0.8f) << owned;
    EXPECT_LT(color.r, 0.7f) << owned;
  }
  EXPECT_THAT(game.TextOf("category1"), HasSubstr("Boosters"));
  // Reports name each kind as the analytics do everywhere, category by category.
  EXPECT_THAT(LoggedEvents("special_shot_tab_event"),
              testing::ElementsAre("rabona=1 shoelace=1 switch=1 power=1 accuracy=1 curve=1 hologram=0 "
                                   "camouflage=1 smoke=1 wall=0"));
  // The wall's row lies below the fold of this phone, whose wider canvas grows the cards.
  game.Swipe({{0.5f, 0.3f}, {0.5f, 0.7f}}, 0.3f);
  game.Wait(1);
  game.Tap("Consumable_wall");
  game.WaitFor("consumablePopup");
  EXPECT_THAT(game.TextOf("consumablePopup"), HasSubstr("wall of defenders"));
  game.Tap("consumablePopup/closeButton");
  game.WaitUntilGone("consumablePopup");
  game.Tap("Consumable_smoke");
  game.WaitFor("consumablePopup");
  game.PressBack();
  game.WaitUntilGone("consumablePopup");
  // Its close button closes it too.
  game.Tap("Consumable_wall");
  game.Tap("consumablePopup/closeButton");
  game.WaitUntilGone("consumablePopup");
  game.PressBack();
  game.WaitFor("customiseScreen");
}

}  // namespace

namespace {

// The stats panel adds the worn ball's stat to each level and fills each bar against what a level and a ball
// reach together, goalkeeping, which no ball plays, against a level alone. No screen shows it yet, so the
// test puts it on the home screen. It reads the profile whenever it is shown: a ball worn while it stays up
// counts once it is shown again.
TEST_F(Customise, ThePlayerStatsPanelAddsTheWornBallToEachLevel) {
  Arrive();
  const auto catalogue = engine::LoadData<CustomisationTable>("Server/Customisation").balls;
  // Wears a ball of the catalogue, with the stats that upgrades have given it.
  const auto wear = [&](std::string_view id, std::optional<BallStats> upgraded) {
    const auto ball = std::ranges::find(catalogue, id, &BallDetailsContent::id);
    ASSERT_NE(ball, catalogue.end()) << id;
    Ownership::GrantBall(player, *ball);
    auto& owned = *std::ranges::find(player.ballDetails.ballDetailsContent, id, &BallDetailsContent::id);
    if (upgraded) owned.stats = *upgraded;
    player.ballDetails.selectedBall = owned;
  };
  const engine::Object panel = engine::Instantiate(Prefabs::playerStats, game.Find("homeScreen"));
  const char* const rows[] = {"statsPower", "statsAccuracy", "statsCurve", "statsGoalkeeping"};
  const auto expectShown = [&](int sum, std::array<int, 4> totals, std::array<float, 4> fills) {
    game.Frames(1);
    EXPECT_EQ(game.TextOf("playerStatsTotal"), std::to_string(sum));
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(rows[i]);
      const engine::Widget row = game.Find(rows[i]);
      EXPECT_EQ(row.Property("count").As<std::string>(), std::to_string(totals[i]));
      EXPECT_NEAR(row.Property("value").As<float>(), fills[i], 1e-4);
      EXPECT_EQ(row.Property("coloured").As<float>(), 0) << "Nothing to compare";
      EXPECT_EQ(row.Property("increment").As<std::string>(), "");
      EXPECT_FALSE(row.Property("arrow").As<bool>());
    }
  };

  const struct {
    std::array<int, 4> levels;
    const char* ball;
    std::optional<BallStats> upgraded;
    int sum;
    std::array<int, 4> totals;
    std::array<float, 4> fills;
  } cases[] = {
      {{1, 1, 1, 1}, "777dkg0bo2gc4qw", {}, 7, {2, 2, 2, 1}, {2 / 11.f, 2 / 11.f, 2 / 11.f, 1 / 6.f}},
      {{3, 2, 4, 5}, "777v4volt8q3hwk", {}, 22, {6, 4, 7, 5}, {6 / 11.f, 4 / 11.f, 7 / 11.f, 5 / 6.f}},
      {{6, 6, 6, 6}, "777r0royal3x8kt", BallStats{5, 5, 5}, 39, {11, 11, 11, 6}, {1, 1, 1, 1}},
      {{2, 5, 1, 3},
       "777g1galaxy6d4j",
       BallStats{4, 5, 4},
       24,
       {6, 10, 5, 3},
       {6 / 11.f, 10 / 11.f, 5 / 11.f, 0.5f}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.ball);
    UserPlayingAttributes& own = player.userPlayingAttributes;
    own.power.playerLevel = each.levels[0];
    own.accuracy.playerLevel = each.levels[1];
    own.curve.playerLevel = each.levels[2];
    own.goalKeeping.playerLevel = each.levels[3];
    wear(each.ball, each.upgraded);
    panel.SetActive(false);
    panel.SetActive(true);
    expectShown(each.sum, each.totals, each.fills);
  }
  game.Screenshot("player_stats");

  // Another ball, worn while the panel stays up, shows once the panel is shown again.
  wear("777m7magma5s9iu", {});
  game.Frames(2);
  expectShown(24, {6, 10, 5, 3}, {6 / 11.f, 10 / 11.f, 5 / 11.f, 0.5f});
  panel.SetActive(false);
  panel.SetActive(true);
  expectShown(21, {6, 8, 4, 3}, {6 / 11.f, 8 / 11.f, 4 / 11.f, 0.5f});
}

using CustomiseTour = Customise;

TEST_F(CustomiseTour, EveryPageAndPopup) {
  Arrive([](UserDetails& profile) {
    profile.userPlayingAttributes.power.cards = 10;
    // Goalkeeping at the top, with cards left over from its last level.
    profile.userPlayingAttributes.goalKeeping = {
        .playerLevel = 6, .totalLevel = 6, .cards = 20, .coinsRequired = 25'000, .cardsRequired = 64};
    profile.ballDetails.ballDetailsContent[0].attributeCardsCount = 10;
    profile.unexploredAssetList = {"104redstripes", "105white00000"};
    profile.maleStriker.shirt.enabledIds.push_back("104redstripes");
  });
  OpenHub();
  game.Screenshot("customise_hub");
  game.Tap("modelRight");
  game.Wait(0.5f);
  game.Screenshot("customise_hub_next_body");

  game.Tap("skill0");
  game.WaitFor("attributePopup");
  game.Wait(0.4f);
  game.Screenshot("customise_skill_popup");
  game.PressBack();
  game.WaitUntilGone("attributePopup");
  game.Tap("skill3");
  game.WaitFor("attributePopup");
  game.Wait(0.4f);
  game.Screenshot("customise_skill_popup_at_the_top");
  game.PressBack();
  game.WaitUntilGone("attributePopup");

  game.Tap("stylesButton");
  game.WaitFor("item_104limestrike");
  game.Wait(0.5f);
  game.Screenshot("customise_styles_shirts");
  game.Tap("socks");
  game.Wait(0.5f);
  game.Screenshot("customise_styles_socks");
  game.Tap("avatars");
  game.Wait(0.5f);
  game.Screenshot("customise_styles_bodies");
  game.PressBack();

  game.Tap("displayBallCard");
  game.WaitFor("ball_777dkg0bo2gc4qw");
  game.Wait(0.5f);
  game.Screenshot("customise_balls");
  game.Tap("ball_777dkg0bo2gc4qw");
  game.WaitFor("attributePopup");
  game.Wait(0.4f);
  game.Screenshot("customise_ball_popup");
  game.PressBack();
  game.WaitUntilGone("attributePopup");
  game.PressBack();

  game.Tap("consumablesButton");
  game.WaitFor("consumablesScreen");
  game.Screenshot("customise_consumables_loading");
  game.WaitFor("Consumable_rabona");
  game.Wait(0.4f);
  game.Screenshot("customise_consumables");
  game.Tap("Consumable_rabona");
  game.WaitFor("consumablePopup");
  game.Wait(0.4f);
  game.Screenshot("customise_consumable_popup");
}

}  // namespace
