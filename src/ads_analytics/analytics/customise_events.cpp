/*
 * Reports changes of style, skin, ball and attributes, upgrades, and the consumables shown on the
 * special-shot tab. Most events send just what the caller passes; the ball change and the
 * attribute totals also read the session's player details, so their timing against updates
 * matters. The previous skin is kept here between calls.
 */
#include "ads_analytics/analytics/customise_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "core/session/data_manager.h"

namespace FirebaseUtilsUI::CustomiseEvents {
namespace {

// Holds "-" until a skin has been seeded or reported.
std::string previousSkin = "-";

}  // namespace

void StyleChangeEvent(bool striker, int type, std::string_view newId, std::string_view previousId) {
  FirebaseHelper::CreateEvent("style_change_event")
      .AddParam("is_striker", striker ? "True" : "False")
      .AddParam("type", type)
      .AddParam("new_id", newId)
      .AddParam("previous_id", previousId)
      .Log();
}

void StyleSwapEvent(int type) {
  FirebaseHelper::CreateEvent("style_swap_event").AddParam("current_style", type).Log();
}

void BallUpgradeEvent(std::string_view id, int coinsSpent, int level, int cardsLeft) {
  FirebaseHelper::CreateEvent("ball_upgrade_event")
      .AddParam("ball_id", id)
      .AddParam("coins_spent", coinsSpent)
      .AddParam("cards_left", cardsLeft)
      .AddParam("ball_level", level)
      .Log();
}

void SkillsUpgradeEvent(std::string_view id, int coinsSpent, int level, int cardsLeft) {
  FirebaseHelper::CreateEvent("skills_upgrade_event")
      .AddParam("skills_id", id)
      .AddParam("coins_spent", coinsSpent)
      .AddParam("cards_left", cardsLeft)
      .AddParam("skill_level", level)
      .Log();
}

// Level 4 power with a ball of power 3 is reported as 7. Goalkeeping is the player's level alone,
// with no ball stat added. Call it once the new level or ball is stored, or the old totals go out.
void AttributeChangeEvent() {
  const UserDetails& player = DataManager::UIData::playerDetails;
  const UserPlayingAttributes& own = player.userPlayingAttributes;
  const BallStats& ball = player.ballDetails.selectedBall.stats;
  AttributeChangeEvent(own.power.playerLevel + ball.power, own.curve.playerLevel + ball.curve,
                       own.accuracy.playerLevel + ball.accuracy, own.goalKeeping.playerLevel);
}

void AttributeChangeEvent(int power, int curve, int accuracy, int goalkeeping) {
  FirebaseHelper::CreateEvent("new_total_user_attribute")
      .AddParam("latest_power", power)
      .AddParam("latest_curve", curve)
      .AddParam("latest_accuracy", accuracy)
      .AddParam("latest_goalKeeping", goalkeeping)
      .Log();
}

// With "a" remembered, a change to "b" reports a to b, and a later change to "c" reports b to c.
void SkinUpdate(std::string_view newSkinId) {
  FirebaseHelper::CreateEvent("player_skin_event")
      .AddParam("prev_skin", previousSkin)
      .AddParam("curr_skin", newSkinId)
      .Log();
  // Must follow the event, which would otherwise name the new skin twice.
  previousSkin = newSkinId;
}

// Sets the starting point without sending an event.
void SetPreviousSkin(std::string skinId) { previousSkin = std::move(skinId); }

// The previous ball is read from the current selection, so calling this after the switch would
// report the new ball as both.
void BallChangeEvent(const BallDetailsContent& newBall) {
  FirebaseHelper::CreateEvent("ball_change_event")
      .AddParam("prev_ball", DataManager::UIData::playerDetails.ballDetails.selectedBall.name)
      .AddParam("new_ball", newBall.name)
      .Log();
}

// An item id outside the name table gives an empty key, which the builder leaves out. If two ids
// share a name, the first count stands. An empty list still sends the event, whereas a list of
// nothing but unknown ids is logged as an error and not sent.
void SpecialShotTabEvent(const std::vector<std::pair<int, int>>& counts) {
  FirebaseHelper event = FirebaseHelper::CreateEvent("special_shot_tab_event");
  for (const auto& [itemId, count] : counts)
    event.AddParam(EntryAt(ParamsConstant::SpecialShotCount, itemId), count);
  event.Log();
}

}  // namespace FirebaseUtilsUI::CustomiseEvents
