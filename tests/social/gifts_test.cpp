#include <gmock/gmock.h>

#include "base/clock.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "social/gifts/free_coins.h"
#include "social/gifts/gifts_panel.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
namespace UIData = DataManager::UIData;

class FreeCoinsOffer : public HomeFixture {
 protected:
  void ArriveWith(std::int64_t coins, bool due) {
    const std::int64_t now = base::ToUnixSeconds(game.Clock().Now());
    Arrive([&](UserDetails& profile) {
      profile.currentCoins = coins;
      profile.freeRewardsData.freeCoinsTime = due ? now - 60 : now + 3600;
    });
    game.Wait(1);
  }
};

struct OfferCase {
  std::int64_t coins;
  bool due, shown;
};

class FreeCoinsOfferAtHome : public FreeCoinsOffer, public testing::WithParamInterface<OfferCase> {};

TEST_P(FreeCoinsOfferAtHome, ShowsItselfWhenDueOrToAPlayerWithTwoHundredCoinsOrFewer) {
  ArriveWith(GetParam().coins, GetParam().due);
  EXPECT_EQ(game.CanTap("freeCoins"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeCoinsOfferAtHome,
                         testing::Values(OfferCase{200, false, true}, OfferCase{201, false, false},
                                         OfferCase{5000, true, true}, OfferCase{5000, false, false}));

// A broke player taps the offer at home: the server brings him back to the first stake, the offer says what
// came and goes, and the top bar counts up to the new balance.
TEST_F(FreeCoinsOffer, ABrokePlayersTapBringsHimBackToTheFirstStake) {
  ArriveWith(120, false);
  game.Tap("freeCoins");
  game.WaitFor("freeCoinsGained");
  EXPECT_EQ(player.currentCoins, 400);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, 400);
  EXPECT_THAT(game.TextOf("freeCoinsGained"), HasSubstr("+280"));
  EXPECT_FALSE(game.CanTap("freeCoins"));
  game.Wait(FreeCoins::kHideDelay + 0.5f);
  game.WaitUntil([&] { return game.TextOf("coinCounter").find("400") != std::string::npos; });
  EXPECT_FALSE(game.CanTap("freeCoins"));
  EXPECT_THAT(LoggedEvents("coin_gem_change_event"), Contains(HasSubstr("amount=280")));
  EXPECT_THAT(LoggedEvents("landing_page_event"), Contains(HasSubstr("FreeCoins")));
  EXPECT_EQ(game.Server().CountRequests("get_free_coins"), 1);
}

// The gifts panel opens from its button at home; a gift waiting to be accepted turns into one to send back,
// and each tap on it is logged as such. Nothing is asked of the server.
TEST_F(FreeCoinsOffer, TheGiftsPanelTurnsAnAcceptedGiftIntoOneToSendBack) {
  ArriveWith(5000, false);
  game.Tap("giftsButton");
  game.WaitFor("giftsPanel");
  EXPECT_THAT(game.TextOf("giftsPanel"), HasSubstr(engine::Localise("Sent_you_a_Gift")));
  game.TapIn("giftCard", "Kofi", "giftCardButton");
  game.Frames(2);
  EXPECT_THAT(game.TextOf("giftsPanel"), Not(HasSubstr(engine::Localise("Sent_you_a_Gift"))));
  game.TapIn("giftCard", "Kofi", "giftCardButton");
  game.TapIn("giftCard", "Marta", "giftCardButton");
  game.Frames(2);
  EXPECT_THAT(
      LoggedEvents("gifts_page_event"),
      testing::ElementsAre(HasSubstr("SentBackGift"), HasSubstr("SentBackGift"), HasSubstr("SentGift")));
  EXPECT_THAT(LoggedEvents("landing_page_event"), Contains(HasSubstr("Gifts")));

  game.Tap("giftsPanel/closeButton");
  game.WaitUntilGone("giftsPanel");
  EXPECT_EQ(game.Server().CountRequests("send_gift") + game.Server().CountRequests("claim_gift"), 0);
}

// What a gift card says the gift is, with its coin after the number, stands on one line wherever the room
// beside the card's button holds it, and takes a second only where it does not, in every language.
TEST_F(FreeCoinsOffer, AGiftCardSaysWhatTheGiftIsOnOneLineWhereItFits) {
  ArriveWith(5000, false);
  int cards = 0;
  for (const std::string& language : engine::AvailableLocales()) {
    ASSERT_TRUE(engine::SelectLocale(language));
    game.Tap("giftsButton");
    game.WaitFor("giftsPanel");
    game.Frames(2);
    for (const engine::Widget& label : LabelsUnder(game.Find("giftsPanel"))) {
      if (label.Name() != "giftCardDescription") continue;
      const engine::Object card = label.Parent();
      // Positions are those of the centres.
      const auto left = [](const engine::Widget& item) { return item.LocalPosition().x - item.Size().x / 2; };
      float buttonX = 0;
      for (const engine::Object& child : card.Children())
        if (child.Name() == "giftCardButton") buttonX = left(child.As<engine::Widget>());
      const float room = buttonX - left(label);
      const float needed = label.Property("implicitWidth").As<float>();
      const LabelFit fit = FitOf(label);
      const std::string said = language + ": " + label.As<engine::Text>().GetText();
      ++cards;
      if (needed + 6 <= room)
        EXPECT_TRUE(fit.isOnOneLine) << said << " (" << needed << " of " << room << ", box " << label.Size().x
                                     << ", card " << card.As<engine::Widget>().Size().x << ", scale "
                                     << label.Property("shownScale").As<float>() << ")";
      EXPECT_LE(left(label) + label.Size().x, buttonX) << said;
      EXPECT_GE(fit.shownSize, 11) << said;
    }
    game.Tap("giftsPanel/closeButton");
    game.WaitUntilGone("giftsPanel");
  }
  EXPECT_EQ(cards, 3 * static_cast<int>(engine::AvailableLocales().size()));
  ASSERT_TRUE(engine::SelectLocale("en"));
}

}  // namespace
