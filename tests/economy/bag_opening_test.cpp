/*
 * Plays the bag opening scene from the hand-over of its cards to the return home. A test gives
 * cards, a source and a bag type to the shared openBagData, loads the scene, and then moves it on
 * by taps while it watches the animation's state. A tap at rest brings the next card, one while a
 * card plays skips ahead, one after the last card lays all cards out, and one more leaves. Card
 * faces, recorded sounds and logged events show what happened. Sound choice, the hand-over object
 * and the layout on phone shapes have tests outside the fixture.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads_analytics/analytics/bag_events.h"
#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "economy/bag_opening/bag_holders.h"
#include "economy/bag_opening/bag_open_scene_manager.h"
#include "economy/bag_opening/bag_opening_listeners.h"
#include "engine/assets/localisation.h"
#include "support/game/bag_flows.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "ui/language/current_language.h"

namespace {

using BagOpening::BagAnimationAudio;
using State = BagOpening::BagOpeningAnimation::BagAnimationState;
using testing::ElementsAre;

constexpr char kGloves[] = "108lime000000";
constexpr char kShorts[] = "105navy000000";
// editProfile gives the player a ball with this same id, which is how the ball card comes to show
// "Classic", level 3 and 5/12.
constexpr char kBall[] = "777dkg0bo2gc4qw";

// The parameters run type, id, value, the reverse of the order in which the fields are
// initialised. All three are strings, so swapped arguments would still compile.
CardDetailsContent Card(std::string type, std::string id, std::string value) {
  return {.value = std::move(value), .cardId = std::move(id), .cardType = std::move(type)};
}

// One card of every kind, in the order in which they come out.
const std::vector<CardDetailsContent> kEveryKind{
    Card(UIConstants::BAG_CARD_COIN, "201coins00000", "1500"),
    Card(UIConstants::BAG_CARD_CASH, "202gems000000", "12"),
    Card(UIConstants::BAG_CARD_PLAYER_ATTRIBUTE, UIConstants::POWER_ID, "3"),
    Card(UIConstants::BAG_CARD_PLAYER_ATTRIBUTE, UIConstants::GOALKEEPING_ID, "2"),
    Card(UIConstants::BAG_CARD_BALL_ATTRIBUTE, kBall, "2"),
    Card(UIConstants::BAG_CARD_ASSET, kShorts, "1"),
    Card(UIConstants::BAG_CARD_CONSUMABLE, "7", "3"),
};

// Keeps one game running in which a test may open several bags in turn. It hands itself over as
// the subscriber when it listens for sounds and scene changes.
class BagOpeningScene : public HomeFixture, public base::Tracked {
 protected:
  // Hands the bag over and opens the scene, as every source of a bag does.
  void Open(const std::vector<CardDetailsContent>& cards, int bagType,
            OpenBagData::BagSource source = OpenBagData::BagSource::DEFAULT) {
    // The profile is edited only on arrival. A second bag, or a test that has already called
    // Arrive, starts from the home screen that is showing.
    if (!game.IsShown("homeScreen")) Arrive(editProfile);
    // The previous bag scene has to be gone first, or the waits below could be met by the old
    // scene and its manager.
    game.WaitUntilGone("bagOpenScene");
    // The cards must be in place before the load, because the scene takes them from here and
    // leaves the hand-over empty.
    DataManager::UIData::openBagData.SetOpenBagData(cards, source, bagType);
    GameSceneManager::Instance()->LoadBagOpenScene();
    game.WaitFor("bagOpenScene");
    // The scene's name can appear before its manager and animation are ready, and the helpers
    // below use both.
    game.WaitUntil(
        [] { return BagOpenSceneManager::Instance && BagOpenSceneManager::Instance->bagAnimation; });
    scene = BagOpenSceneManager::Instance;
    // Listening starts once the scene is ready, so earlier sounds are not recorded. The list keeps
    // growing from bag to bag unless a test clears it.
    scene->bagAudio->played.Add(this, [this](const std::string& name) { sounds.push_back(name); });
  }

  State Now() const { return scene->bagAnimation->State(); }
  void WaitForState(State state) {
    game.WaitUntil([&] { return Now() == state; });
  }
  void Tap() { game.Tap("bagOpenTapArea"); }
  // From the last card out: a tap lays the cards out, and another goes home.
  void LeaveFromTheEnd() {
    // Each tap waits for its state, since a tap made while a card is still playing would skip that
    // card instead.
    WaitForState(State::END_SEQUENCE);
    Tap();
    WaitForState(State::END_ANIMATION);
    Tap();
    game.WaitFor("homeScreen");
  }
  std::string Info() const { return game.TextOf("bagOpenInfo"); }

  // The texts on the face of the card `index`, header first.
  std::vector<std::string> FaceOf(int index) const {
    const auto& face = scene->Faces().at(index)->Face();
    return {face->headerText.GetText(), face->bottomText.GetText()};
  }
  std::string LevelOf(int index) const { return scene->Faces().at(index)->Face()->levelText.GetText(); }
  std::vector<std::string> RevealSounds() const {
    std::vector<std::string> reveals;
    for (const std::string& name : sounds) {
      // Keeps only the clips that belong to a card's reveal, in the order played, so that sounds
      // such as "CardFlyOut" do not disturb the comparison.
      if (std::ranges::count(BagAnimationAudio::cardRevealClips, name)) reveals.push_back(name);
    }
    return reveals;
  }

  // These numbers reappear on the faces: power with 7 of 20 cards shows "7/20 cards unlocked" and
  // "Level 4". Changing them here means changing the expected texts.
  std::function<void(UserDetails&)> editProfile = [](UserDetails& profile) {
    profile.userPlayingAttributes.power = {.playerLevel = 4, .cards = 7, .cardsRequired = 20};
    profile.userPlayingAttributes.goalKeeping = {.playerLevel = 2, .cards = 3, .cardsRequired = 10};
    BallDetailsContent ball{.id = kBall, .name = "Classic", .level = 3, .type = "STANDARD"};
    ball.attributeCardsCount = 5;
    ball.cardsRequired = 12;
    profile.ballDetails.ballDetailsContent = {ball};
  };
  // Each Open replaces this with the new scene's manager, so card references taken from an earlier
  // bag belong to a scene that has gone.
  engine::Ref<BagOpenSceneManager> scene;
  std::vector<std::string> sounds;
};

TEST(BagRevealSound, EachKindOfCardHasItsOwn) {
  // Assets are told apart by their id: those beginning with 104, 105 and 106 share sound 1, while
  // 107 and 108 give 0. An unknown attribute falls back to the sound of power, 2, and an unknown
  // card type to 0, which consumables use as well.
  const struct {
    CardDetailsContent card;
    int sound;
  } cases[] = {
      {Card("asset", "104goldensash", "1"), 1},
      {Card("asset", kShorts, "1"), 1},
      {Card("asset", "106red0000000", "1"), 1},
      {Card("asset", "107blaze00000", "1"), 0},
      {Card("asset", kGloves, "1"), 0},
      {Card("playerAttribute", UIConstants::POWER_ID, "1"), 2},
      {Card("playerAttribute", UIConstants::ACCURACY_ID, "1"), 3},
      {Card("playerAttribute", UIConstants::CURVE_ID, "1"), 4},
      {Card("playerAttribute", UIConstants::GOALKEEPING_ID, "1"), 5},
      {Card("playerAttribute", "301unknown000", "1"), 2},
      {Card("ballAttribute", kBall, "1"), 6},
      {Card("coin", "201coins00000", "9"), 7},
      {Card("cash", "202gems000000", "9"), 8},
      {Card("consumable", "7", "2"), 0},
      {Card("mystery", "x", "1"), 0},
  };
  for (const auto& [card, sound] : cases) {
    EXPECT_EQ(BagAnimationAudio::GetCardTypeSound(card), sound) << card.cardType << " " << card.cardId;
  }
}

TEST(OpenBagDataHandOver, ATypeOutOfRangeOpensABasicBagAndClearingEmptiesIt) {
  OpenBagData data;
  // The valid types are 0 to 2, so -1 and 3 lie just outside either end. Both ways of setting the
  // type must fall back to 0.
  for (const int type : {-1, 3, 7}) {
    data.SetBagType(type);
    EXPECT_EQ(data.BagType, 0) << type;
    data.SetOpenBagData({Card("coin", "201coins00000", "5")}, OpenBagData::BagSource::SPIN_WHEEL, type);
    EXPECT_EQ(data.BagType, 0) << type;
  }
  // Cards, source and type all differ from their defaults here, so the checks after clearing
  // cannot pass by accident.
  data.SetOpenBagData(kEveryKind, OpenBagData::BagSource::SEASON_BAG, 2);
  EXPECT_EQ(data.BagType, 2);
  EXPECT_EQ(data.Cards().size(), kEveryKind.size());
  data.ClearOpenBagDetails();
  EXPECT_TRUE(data.Cards().empty());
  EXPECT_EQ(data.BagType, 0);
  EXPECT_EQ(data.Source, OpenBagData::BagSource::DEFAULT);
  EXPECT_EQ(OpenBagData::GetBagType("PRO"), 2);
  // An unknown name gives no value at all, unlike a number out of range, which becomes the basic
  // bag.
  EXPECT_EQ(OpenBagData::GetBagType("GOLD"), std::nullopt);
}

TEST_F(BagOpeningScene, EveryCardComesOutFilledWithItsSoundAndTheLastTapLeavesOnce) {
  Open(kEveryKind, 1);
  // The scene has already taken the cards over before the first tap, so the same bag cannot be
  // opened again from the hand-over.
  EXPECT_TRUE(DataManager::UIData::openBagData.Cards().empty());
  WaitForState(State::BREATHING);
  EXPECT_EQ(Info(), "Tap to Open!");

  for (std::size_t card = 0; card < kEveryKind.size(); ++card) {
    Tap();
    // The last card ends in END_SEQUENCE instead of BREATHING, so either state ends the wait. This
    // relies on the tap having moved the state away from BREATHING; otherwise the wait would end
    // at once and the next tap would skip the card.
    game.WaitUntil([&] { return Now() == State::BREATHING || Now() == State::END_SEQUENCE; });
    EXPECT_EQ(Info(), "Tap! Tap!");
  }
  EXPECT_EQ(Now(), State::END_SEQUENCE);
  // The amount 1500 is shown with a thousands separator.
  EXPECT_THAT(FaceOf(0), ElementsAre("1,500 COINS", "Received"));
  EXPECT_THAT(FaceOf(1), ElementsAre("12 GEMS", "Received"));
  // Attribute and ball cards count what the player holds after the server's reply.
  EXPECT_THAT(FaceOf(2), ElementsAre("POWER", "7/20 cards unlocked"));
  EXPECT_EQ(LevelOf(2), "Level 4");
  // The header holds a soft hyphen, an invisible mark where the word may break across lines, and
  // the comparison has to include it.
  EXPECT_THAT(FaceOf(3), ElementsAre("GOAL\u00ADKEEPING", "3/10 cards unlocked"));
  EXPECT_THAT(FaceOf(4), ElementsAre("Classic", "5/12 cards unlocked"));
  EXPECT_EQ(LevelOf(4), "Level 3");
  EXPECT_THAT(FaceOf(5), ElementsAre("SHORTS", "Unlocked"));
  EXPECT_THAT(FaceOf(6), ElementsAre("POWER SHOT", "X3"));
  EXPECT_THAT(RevealSounds(), ElementsAre("CoinsCard", "GemsCard", "PowerCard", "GoalkeepingCard", "BallCard",
                                          "ShirtShortSocksCard", "GlovesBootsCard"));
  // The bag opens once, at the first tap, however many cards follow.
  EXPECT_EQ(std::ranges::count(sounds, "AdvanceBagOpening"), 1);

  Tap();
  game.WaitUntil([&] { return Now() == State::END_ANIMATION; });
  EXPECT_EQ(Info(), "Tap to Continue!");
  EXPECT_EQ(game.TextOf("bagCardsReceived"), "7 cards received");
  EXPECT_EQ(std::ranges::count(sounds, "CardsShow"), 1);

  int arrivals = 0;
  // Subscribed after the bag scene has loaded, so its own arrival is not counted and only the way
  // home is.
  GameSceneManager::Instance()->OnSceneChange.Add(this, [&] { ++arrivals; });
  // A player who keeps tapping while the home screen loads leaves only once.
  for (int tap = 0; tap < 4 && game.CanTap("bagOpenTapArea"); ++tap) Tap();
  game.WaitFor("homeScreen");
  // Leaves time for a second, unwanted scene change to show itself before the count is read.
  game.Wait(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START));
}

TEST_F(BagOpeningScene, TheFirstCardComesOutWhenItsBagHasShakenLongEnough) {
  for (const int type : {0, 1, 2}) {
    Open({kEveryKind[0]}, type);
    WaitForState(State::BREATHING);
    Tap();
    const float wait = BagOpening::BagOpeningAnimation::kFirstCardWait[type];
    // The first tap has already chosen the card, but its timeline stands still until the bag has
    // shaken for the time set for its type.
    const auto card = scene->GetCurrentPlayable();
    // The two waits bracket the start: the first check falls 0.06 seconds before it and the second
    // 0.06 seconds after it.
    game.Wait(wait - 0.06f);
    EXPECT_FALSE(card->IsPlaying()) << type;
    game.Wait(0.12f);
    EXPECT_TRUE(card->IsPlaying()) << type;
    // The fly-out sound is a later cue on the card's timeline. It is still silent just after the
    // start and has played once a second later.
    EXPECT_EQ(std::ranges::count(sounds, "CardFlyOut"), 0) << type;
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(sounds, "CardFlyOut"), 1) << type;
    EXPECT_EQ(std::ranges::count(sounds, BagAnimationAudio::cardOpenClips[type]), 1) << type;
    LeaveFromTheEnd();
    // The counts above are for one bag, so the next type has to begin with an empty list.
    sounds.clear();
  }
}

TEST_F(BagOpeningScene, EachSourceNamesItsBagAndReportsItsCardsOnce) {
  Arrive(editProfile);
  // The first achievement bag takes its name from the current reward type and the second from the
  // next one. The order of the rows below therefore matters.
  DataManager::UIData::achievementRewardBagType = "PRO";
  DataManager::UIData::nextAchievementRewardType = "BASIC";
  const struct {
    // The reported count runs on over the whole test. Three bags raise it to 3, and the spin
    // wheel's bag adds no event and leaves the last id as it was.
    OpenBagData::BagSource source;
    std::string id;
    int reported;
  } cases[] = {{OpenBagData::BagSource::LEADERBOARD_REWARD, "LB_ADVANCE", 1},
               {OpenBagData::BagSource::ACHIEVEMENT_BAG, "Challenge_PRO", 2},
               {OpenBagData::BagSource::ACHIEVEMENT_BAG, "Challenge_BASIC", 3},
               {OpenBagData::BagSource::SPIN_WHEEL, "Challenge_BASIC", 3}};
  for (const auto& [source, id, reported] : cases) {
    Open({kEveryKind[0]}, 1, source);
    EXPECT_EQ(FirebaseUtilsUI::BagEvents::OpenedBagID, id);
    EXPECT_EQ(LoggedEvents("bag_cards_detail").size(), reported);
    WaitForState(State::BREATHING);
    Tap();
    LeaveFromTheEnd();
  }
  EXPECT_THAT(LoggedEvents("bag_cards_detail").front(), testing::HasSubstr("bag_found_in=1"));
}

// The scene names a bag as the slots, prompts and rewards do, in every language.
TEST_F(BagOpeningScene, NamesEachBagAsEveryOtherScreenDoes) {
  const char* const names[] = {"Bag_Basic", "Bag_Advance", "Bag_Pro"};
  for (int type = 0; type < 3; ++type) {
    Open({kEveryKind[0]}, type);
    // Both sides are raised to capitals so that only the wording counts, not the case in which the
    // title is drawn.
    EXPECT_EQ(base::ToUpper(game.TextOf("bagTitle")), base::ToUpper(engine::Localise(names[type])));
    WaitForState(State::BREATHING);
    Tap();
    LeaveFromTheEnd();
  }
  const char* const others[] = {"BASIC_BAG", "ADVANCE_BAG", "PRO_BAG"};
  // Two sets of text keys name the same three bags. They are compared in each locale, since a
  // translation changed in one set alone would give a bag two names.
  for (const std::string& locale : engine::AvailableLocales()) {
    for (int type = 0; type < 3; ++type) {
      EXPECT_EQ(engine::FindText(others[type], locale), engine::FindText(names[type], locale)) << locale;
    }
  }
}

TEST_F(BagOpeningScene, ABagWithoutCardsOrWithOneGoesStraightToItsEnd) {
  Open({}, 0);
  // With no card to bring out the bag never comes to rest for a tap, so the prompt still reads
  // "Tap to Open!" at the end.
  WaitForState(State::END_SEQUENCE);
  EXPECT_EQ(Info(), "Tap to Open!");
  Tap();
  WaitForState(State::END_ANIMATION);
  EXPECT_EQ(Info(), "Tap to Continue!");
  Tap();
  game.WaitFor("homeScreen");

  Open({kEveryKind[0]}, 0);
  WaitForState(State::BREATHING);
  Tap();
  // The only card is also the last, so the state passes to the end without another rest.
  WaitForState(State::END_SEQUENCE);
  EXPECT_EQ(Info(), "Tap! Tap!");
  EXPECT_THAT(FaceOf(0), ElementsAre("1,500 COINS", "Received"));
}

TEST_F(BagOpeningScene, ASkipShowsTheCardFilledOnceAndTheLateStartNeverRestartsIt) {
  Open(kEveryKind, 2);
  WaitForState(State::BREATHING);
  Tap();
  game.Wait(0.3f);  // Far short of the pro bag's wait for its first card.
  // This tap comes while the first card is still waiting to start. It moves the timeline to the
  // skip time or beyond, and the fill and the reveal sound that lie before it must still happen,
  // once each.
  Tap();
  EXPECT_EQ(Now(), State::BREATHING) << "the skip passes the card's cue that brings the bag to rest";
  const auto first = scene->GetCurrentPlayable();
  EXPECT_GE(first->Time(), BagOpening::BagOpeningAnimation::kCardSkipTime);
  EXPECT_THAT(FaceOf(0), ElementsAre("1,500 COINS", "Received"));
  EXPECT_THAT(RevealSounds(), ElementsAre("CoinsCard"));

  // The next card at once, long before the first card's delayed start is due.
  Tap();
  const auto second = scene->GetCurrentPlayable();
  // The steps below make sense only if the tap really brought another card, so the test stops here
  // if it did not.
  ASSERT_NE(first.Get(), second.Get());
  game.Wait(0.1f);
  Tap();  // Skips the second card...
  Tap();  // ...and brings the third.
  Tap();  // A second skip of the same card does not jump again.
  // Long enough for the delayed start of the first card to fall due. Had it restarted that card,
  // "CoinsCard" and "CardFlyOut" would be counted once too often below.
  game.Wait(3);
  EXPECT_THAT(FaceOf(0), ElementsAre("1,500 COINS", "Received"));
  EXPECT_THAT(FaceOf(1), ElementsAre("12 GEMS", "Received"));
  EXPECT_THAT(FaceOf(2), ElementsAre("POWER", "7/20 cards unlocked"));
  EXPECT_THAT(RevealSounds(), ElementsAre("CoinsCard", "GemsCard", "PowerCard"));
  EXPECT_EQ(std::ranges::count(sounds, "CardFlyOut"), 3);
}

TEST_F(BagOpeningScene, TheSoundIsThatOfTheCardJustFilledWhateverTheOrderOfTheCues) {
  // A power card and a ball card have different reveal sounds, so a sound taken from the wrong
  // card would show.
  Open({kEveryKind[2], kEveryKind[4]}, 0);
  WaitForState(State::BREATHING);
  Tap();
  WaitForState(State::BREATHING);
  Tap();
  WaitForState(State::END_SEQUENCE);
  // Drops the sounds of the normal run, so what remains comes from the two calls below.
  sounds.clear();
  // A timeline whose fill comes before its sound, played again on the last card: it reads nothing past the
  // list, fills nothing twice and plays the last card's own sound.
  const auto listeners = scene->GetLatestCard().Get<BagOpening::BagOpeningListeners>();
  listeners->FillDetails();
  listeners->TriggerAudio();
  EXPECT_THAT(RevealSounds(), ElementsAre("BallCard"));
  EXPECT_THAT(FaceOf(1), ElementsAre("Classic", "5/12 cards unlocked"));
  EXPECT_THAT(FaceOf(0), ElementsAre("POWER", "7/20 cards unlocked"));
}

TEST_F(BagOpeningScene, ALateRestDuringTheEndChangesNothing) {
  Open({kEveryKind[0], kEveryKind[1]}, 0);
  // One tap for each of the two cards; the second tap waits until the first card has come to rest.
  for (int tap = 0; tap < 2; ++tap) {
    game.WaitUntil([&] { return Now() == State::BREATHING; });
    Tap();
  }
  WaitForState(State::END_SEQUENCE);
  Tap();
  // The tap leaves the end sequence at once, and IDLE lasts until the cards are laid out. A cue
  // that arrives late, in IDLE or in END_ANIMATION, must not bring the bag back to rest.
  EXPECT_EQ(Now(), State::IDLE);
  scene->bagAnimation->SetBreathingState();
  EXPECT_EQ(Now(), State::IDLE);
  WaitForState(State::END_ANIMATION);
  scene->bagAnimation->SetBreathingState();
  EXPECT_EQ(Now(), State::END_ANIMATION);
  EXPECT_EQ(Info(), "Tap to Continue!");
}

TEST_F(BagOpeningScene, TheEndLaysOutTheCardsInCentredRowsOfThree) {
  Open(kEveryKind, 0);
  // In the tests' window three cards side by side are wide enough to read.
  const auto layout = engine::Find<BagOpening::BagHolders>()->Layout(7).places;
  ASSERT_EQ(layout.size(), 7u);
  const auto sameRow = [](Vec2 a, Vec2 b) { return std::abs(a.y - b.y) < 1e-5f; };
  // Seven cards fill rows of three, three and one: places 0 to 2, 3 to 5, and 6 alone. Larger y is
  // higher up, so the rows run downwards.
  EXPECT_TRUE(sameRow(layout[0], layout[2]) && sameRow(layout[3], layout[5]));
  EXPECT_FALSE(sameRow(layout[2], layout[3]) || sameRow(layout[5], layout[6]));
  EXPECT_GT(layout[0].y, layout[3].y);
  EXPECT_GT(layout[3].y, layout[6].y);
  // Places 1 and 4 are the middles of full rows, and 6 is alone in its row, so all three lie on
  // the centre line.
  for (const int middle : {1, 4, 6}) EXPECT_NEAR(layout[middle].x, 0, 1e-5f) << middle;
  EXPECT_NEAR(layout[0].x, -layout[2].x, 1e-5f);
  const auto pair = engine::Find<BagOpening::BagHolders>()->Layout(2).places;
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_TRUE(sameRow(pair[0], pair[1]));
  // Two cards have no middle one, so they stand at equal distances on either side of the centre.
  EXPECT_NEAR(pair[0].x, -pair[1].x, 1e-5f);
}

// Bags with the longest words of the faces: the attribute with a count and a level under it, and the special
// shots with the longest names in German and Russian. The second holds more cards than a small phone shows
// together at a size that reads, so its end lies out in pages.
TEST(BagOpeningLayout, TheEndShowsEveryCardWholeAndReadableOnEveryShapeOfPhone) {
  constexpr float kSmallestPixels = 10;
  using namespace UIConstants;
  const std::vector<CardDetailsContent> fourCards{
      Card(BAG_CARD_COIN, "201coins00000", "1500"),
      Card(BAG_CARD_PLAYER_ATTRIBUTE, GOALKEEPING_ID, "2"),
      Card(BAG_CARD_CONSUMABLE, "8", "3"),
      Card(BAG_CARD_CONSUMABLE, "9", "2"),
  };
  std::vector<CardDetailsContent> elevenCards = kEveryKind;
  // The seven kinds and these four make eleven cards.
  for (const CardDetailsContent& card : fourCards) elevenCards.push_back(card);
  const auto edit = [](server::Player& player) {
    // Two-digit and three-digit numbers make the count under the header long, here 16 of 150.
    player.profile.userPlayingAttributes.goalKeeping = {.playerLevel = 12, .cards = 16, .cardsRequired = 150};
  };
  for (const char* size : {"320x568", "360x640", "360x800", "390x844", "412x915", "540x960", "600x800"}) {
    // One game runs for each window size and goes through both bags in four languages, returning
    // home after each bag.
    ReachHomeInAWindowOf(size, edit, [&](GameDriver& game) {
      for (const auto& bag : {fourCards, elevenCards}) {
        for (const char* language : {"de", "ru", "pt", "fr"}) {
          CurrentLanguage::SetCode(language);
          game.WaitFor("homeScreen");
          DataManager::UIData::openBagData.SetOpenBagData(bag, OpenBagData::BagSource::DEFAULT, 2);
          GameSceneManager::Instance()->LoadBagOpenScene();
          game.WaitFor("bagOpenScene");
          game.WaitUntil(
              [] { return BagOpenSceneManager::Instance && BagOpenSceneManager::Instance->bagAnimation; });
          TapThroughToTheBagsEnd(game);
          const auto& holders = *engine::Find<BagOpening::BagHolders>();
          std::size_t shown = 0;
          for (int page = 0;; ++page) {
            const std::string where =
                fmt::format("page {} of {} cards at {} in {}", page, bag.size(), size, language);
            // A card's plates, its name above and what it gives below, span it from side to side.
            std::vector<GameDriver::Box> plates = game.BoxesOf("bagCardHeader");
            // Counted before the lower plates are added to the same list, so each card adds one
            // header and the total can be compared with the bag's size.
            shown += plates.size();
            for (const GameDriver::Box& bottom : game.BoxesOf("bagCardBottom")) plates.push_back(bottom);
            std::vector<GameDriver::Box> words = game.BoxesOf("bagCardsReceived");
            const std::vector<GameDriver::Box> prompt = game.BoxesOf("bagOpenInfo");
            words.insert(words.end(), prompt.begin(), prompt.end());
            // Stops here unless both the count of cards and the prompt are found, because the
            // overlap checks below would pass without comparing anything.
            ASSERT_EQ(words.size(), 2u) << where;
            for (std::size_t i = 0; i < plates.size(); ++i) {
              const GameDriver::Box& plate = plates[i];
              // Boxes are measured as fractions of the window, so a plate from 0 to 1 on both axes
              // lies wholly on screen.
              EXPECT_TRUE(plate.min.x >= 0 && plate.min.y >= 0 && plate.max.x <= 1 && plate.max.y <= 1)
                  << "plate " << i << " at " << where;
              for (const GameDriver::Box& text : words)
                EXPECT_FALSE(plate.Meets(text)) << "plate " << i << " at " << where;
              // Comparing only with earlier plates takes each pair once. It also covers a card's
              // own upper and lower plate.
              for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(plate.Meets(plates[j])) << i << " and " << j << " at " << where;
            }
            for (const engine::Widget& label : LabelsUnder(game.Find("bagOpenScene"))) {
              const std::string text = label.As<engine::Text>().GetText();
              // Empty or hidden labels have no text to read, so their size does not matter.
              if (text.empty() || !label.Property("visible").As<bool>()) continue;
              EXPECT_GE(PixelsOf(label), kSmallestPixels) << "\"" << text << "\" at " << where;
            }
            // Asked before the tap, because the tap either turns the page or leaves the scene.
            const bool last = !holders.HasAnotherPage();
            game.Tap("bagOpenTapArea");
            if (last) break;
            // Lets the new page settle before its boxes are measured.
            game.Wait(1.5f);
          }
          // Every card is shown once, and the tap after the last page leaves.
          EXPECT_EQ(shown, bag.size()) << size << " in " << language;
          game.WaitFor("homeScreen");
          game.WaitUntilGone("bagOpenScene");
        }
      }
    });
  }
}

TEST_F(BagOpeningScene, ASeasonBagWearsItsLookOnce) {
  Arrive(editProfile);
  // Set after arriving home and before the bag opens. The scene uses the number to choose the
  // season texture and then sets it back to 0.
  DataManager::UIData::seasonRewardBag = 4;
  Open({kEveryKind[0]}, 1, OpenBagData::BagSource::SEASON_BAG);
  WaitForState(State::BREATHING);
  EXPECT_EQ(DataManager::UIData::seasonRewardBag, 0);
  EXPECT_EQ(scene->BagModel().Property("texture").As<std::string>(),
            "Assets/AddressableAssets/BagTextures/season_premium_bag");
  // The next bag, of any source, wears its own type's look again.
  Tap();
  LeaveFromTheEnd();
  // The same type as before but without a season source, so the texture comes from the bag type
  // again.
  Open({kEveryKind[0]}, 1);
  EXPECT_EQ(scene->BagModel().Property("texture").As<std::string>(), "Textures/BagTextures/Advanced");
}

}  // namespace
