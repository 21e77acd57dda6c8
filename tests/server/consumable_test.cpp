/*
 * Plays single turns of a duel to check which consumables a striker can equip, buy and use. Each
 * turn offers three buttons, in the order special shot, booster, special effect, and the tests
 * take their ids from there. Equipping and buying come before the shot, which settles what is used
 * up.
 */
#include "duel.h"

namespace server {
namespace {

using enum ConsumableStatus;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Button = GameplayConsumableObject;

// Compares id and status alone; a differing price or type goes unnoticed.
auto Is(const Button& button, ConsumableStatus status) {
  return testing::AllOf(Field(&Button::consumableId, button.consumableId), Field(&Button::status, status));
}

std::vector<Button> Buy(TestClient& client, int id) {
  client.Send("igcp", {{"consumable_to_purchase", id}});
  return Parse<std::vector<Button>>(client.Take("igcp"), "updated_consumables");
}

// Gives back the id the server confirms, or -1 when it refuses.
int Equip(TestClient& client, int id) {
  client.Send("ess", {{"seu", id}});
  return client.Take("ess").GetInt("seu");
}

TEST(ServerConsumables, WhatIsOfferedAndOwnedTakesEffectAndIsSpentOnce) {
  TestServer server;
  Duel duel(server);
  const std::vector<Button> offer = duel.NextTurn().availableMoves;
  ASSERT_THAT(offer, ElementsAre(Field(&Button::consumableType, CategoryType::SPECIAL_SHOT),
                                 Field(&Button::consumableType, CategoryType::BOOSTERS),
                                 Field(&Button::consumableType, CategoryType::SPECIAL_EFFECTS)));
  const int style = offer[0].consumableId, booster = offer[1].consumableId, effect = offer[2].consumableId;

  EXPECT_EQ(Equip(duel.Keeper(), effect), -1);
  EXPECT_EQ(Equip(duel.Striker(), booster), -1);
  EXPECT_EQ(Equip(duel.Striker(), effect), effect);
  EXPECT_EQ(Equip(duel.Striker(), effect), effect);
  EXPECT_EQ(duel.Keeper().Take("ess").GetInt("seu"), effect);
  // The keeper heard of the effect once: neither the refused booster nor the repeated equip
  // reached him.
  EXPECT_THAT(duel.Keeper().inbox, IsEmpty());

  // The client claims many ids, among them -1 and 999, but only the three on offer count.
  const StrikerOutputValues shot = duel.Shoot(kCorner, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, booster, -1, 999});
  EXPECT_THAT(shot.move, ElementsAre(style, booster, effect));
  EXPECT_EQ(shot.strikerAnim, style);
  const auto owned = server->FindPlayer(duel.Striker().userId)->consumables;
  for (int id = 2; id < Player::kConsumableKinds; ++id) {
    // Each used kind falls from one to none, and claimed kinds that were not offered stay at one.
    EXPECT_EQ(owned[id], id == style || id == booster || id == effect ? 0 : 1) << id;
  }
}

TEST(ServerConsumables, APurchaseCostsGemsOnceAndOnlyWhenTheyAreThere) {
  TestServer server;
  for (const char* userId : {"ann", "bob"}) {
    // Done before the duel begins, so that its first offer already reflects empty stocks and 5
    // gems.
    server->EditPlayer(userId, [](Player& player) {
      player.consumables = {};
      player.profile.cash = 5;
    });
  }
  Duel duel(server);
  const std::vector<Button> offer = duel.NextTurn().availableMoves;
  const Button style = offer.at(0), booster = offer.at(1), effect = offer.at(2);
  EXPECT_THAT(offer, testing::Each(Field(&Button::status, PURCHASE_AVAILABLE)));
  TestClient& striker = duel.Striker();

  EXPECT_THAT(Buy(duel.Keeper(), style.consumableId), ElementsAre(Is(style, DISABLED)));
  // The second tap gets the same answer as the first, and the gems counted at the end show that it
  // cost nothing.
  for (int tap = 0; tap < 2; ++tap) {
    EXPECT_THAT(Buy(striker, style.consumableId), ElementsAre(Is(style, ACTIVATED), Is(effect, DISABLED)));
  }
  EXPECT_THAT(Buy(striker, effect.consumableId), ElementsAre(Is(effect, DISABLED)));
  EXPECT_EQ(Equip(striker, effect.consumableId), -1);
  // All three are claimed, but only the style was paid for, so it alone takes effect.
  EXPECT_THAT(duel.Shoot(kCorner, {style.consumableId, booster.consumableId, effect.consumableId}).move,
              ElementsAre(style.consumableId));
  // Once the shot is taken the booster can no longer be bought, and no gems go.
  EXPECT_THAT(Buy(striker, booster.consumableId), ElementsAre(Is(booster, DISABLED)));
  EXPECT_EQ(server.Profile(striker.userId).cash, 5 - style.price);
  EXPECT_EQ(server.Profile(duel.Keeper().userId).cash, 5);
}

}  // namespace
}  // namespace server
