/*
 * Collects the fixed names, texts and numbers that the screens and the lobby protocol use. Much of
 * it is parallel lists, where one index picks the id, the text key and the English text of the
 * same thing, so an entry added or moved in one list has to be added or moved in its partners.
 * Some strings are shown as they stand, while others are keys or identifiers that have to match
 * letter for letter. The values are constants, apart from one flag for ads that the program sets
 * while it runs.
 */
#pragma once

#include <array>
#include <string_view>

#include "base/math.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/bags.h"
#include "core/records/colour_pallet.h"
#include "core/records/constants.h"
#include "core/records/request_names.h"

// The vocabulary that the screens and the lobby protocol share.
namespace UIConstants {

// Attributes. Lists run power, accuracy, curve, goalkeeping.
inline constexpr char POWER_ID[] = "301xum0tnx4ss";
inline constexpr char ACCURACY_ID[] = "301j9s8gqdpgj";
inline constexpr char CURVE_ID[] = "3010sqmzxds9d";
inline constexpr char GOALKEEPING_ID[] = "301aikvabhok5";
inline constexpr char POWER[] = "POWER";
inline constexpr char ACCURACY[] = "ACCURACY";
inline constexpr char CURVE[] = "CURVE";
inline constexpr char GOALKEEPING[] = "GOALKEEPING";
// Index 2 is curve here and in the two lists below. AttributeEnglish is ordered differently: its
// index 1 is CURVE where this list has ACCURACY_ID, so an index must not be carried from one to
// the other.
inline constexpr std::array<std::string_view, 4> attributeIds{POWER_ID, ACCURACY_ID, CURVE_ID,
                                                              GOALKEEPING_ID};
inline constexpr std::array<std::string_view, 4> attributesLocaliseKey{POWER, ACCURACY, CURVE, GOALKEEPING};
inline constexpr std::array<std::string_view, 4> attributeTitleStrings{"Power", "Accuracy", "Curve",
                                                                       "Goal Keeping"};
// The profile panel has an order of its own.
inline constexpr std::array<std::string_view, 4> AttributeEnglish{POWER, CURVE, ACCURACY, GOALKEEPING};
// White at an alpha of 0.3.
inline constexpr Color defaultColor{1, 1, 1, 0.3f};
inline constexpr Color ballColor = ColourPallet::BallAttributeColor;
inline constexpr Color playerColor = ColourPallet::PlayerAttributeColor;

// Tabs and outfit categories.
enum class CustomScreens { MY_STYLES, MY_ATTRIBUTES, CONSUMABLES };
// The number that an item id begins with.
enum class OutfitTypes {
  // The others count on from 101: SHIRT is 104, GLOVES 108 and FLAGS 111.
  // CardDefinition::GetAppropriatePath writes the same numbers into its folder names, so a member
  // put in the middle would shift the later ones away from the ids and folders.
  HAIR = 101,
  MODEL,
  BEARD,
  SHIRT,
  PANT,
  SOCKS,
  SHOES,
  GLOVES,
  ACCESSORIES,
  TATOOS,
  FLAGS
};
inline constexpr std::array<std::string_view, 5> bottomTabLocaliseKey{"HOME", "ME", "SOCIAL", "LEADERBOARD",
                                                                      "SHOP"};
// Goes index by index with catergoriesLocaliseKey: 3 is "socks" and "SOCKS".
inline constexpr std::array<std::string_view, 6> keeperCategories{"avatars", "tshirts", "shorts",
                                                                  "socks",   "shoes",   "gloves"};
inline constexpr std::array<std::string_view, 6> catergoriesLocaliseKey{"AVATARS", "TSHIRTS", "SHORTS",
                                                                        "SOCKS",   "SHOES",   "GLOVES"};
// Has no avatars, so it runs one behind the two lists above: "SHORTS" is 1 here and 2 there.
inline constexpr std::array<std::string_view, 5> ClotsType{"T-SHIRT", "SHORTS", "SOCKS", "SHOES", "GLOVES"};

// Bags.
inline constexpr int TOTAL_BAG_SLOT = 4;
// These are references to the constants of BagConstants, not copies, so a change there shows here.
inline constexpr auto& BASIC_BAG = BagConstants::BagType::BASIC;
inline constexpr auto& ADVANCE_BAG = BagConstants::BagType::ADVANCE;
inline constexpr auto& PRO_BAG = BagConstants::BagType::PRO;
inline constexpr auto& CardSprites = NonRetina::bags;
// Shares its index with bagTypesLocaliseKey: 1 is "Advance Bag" and "Bag_Advance".
inline constexpr std::array<std::string_view, 3> bagTypes{"Basic Bag", "Advance Bag", "Pro Bag"};
// What a player reads for each of bagTypes.
inline constexpr std::array<std::string_view, 3> bagTypesLocaliseKey{"Bag_Basic", "Bag_Advance", "Bag_Pro"};
// Has four entries against three bag types, so index 3 is valid here but past the end of bagTypes.
inline constexpr std::array<std::string_view, 4> LockedCardUnlockTime{"3h", "8h", "12h", "5s"};
inline constexpr char TAP_TAP[] = "Tap! Tap!";
inline constexpr char TAP_TO_OPEN[] = "Tap to Open!";
inline constexpr char TAP_TO_CONTINUE[] = "Tap to Continue!";
// Holds an identifier, unlike the sentences around it.
inline constexpr char BAG_SLOT_FULL[] = "BAG_SLOT_FULL";
// Ends in a space so that a time can follow directly, as in "Bag unlock takes: 3h".
inline constexpr char BAG_UNLOCK_TAKES[] = "Bag unlock takes: ";

// The kinds of card in a bag, and their footers.
inline constexpr char BAG_CARD_PLAYER_ATTRIBUTE[] = "playerAttribute";
// The strings that tell the kinds apart mix upper and lower case, so a comparison has to use these
// constants or the exact spelling.
inline constexpr char BAG_CARD_BALL_ATTRIBUTE[] = "ballAttribute";
inline constexpr char BAG_CARD_ASSET[] = "asset";
inline constexpr char BAG_CARD_CASH[] = "cash";
inline constexpr char BAG_CARD_COIN[] = "coin";
inline constexpr char BAG_CARD_CONSUMABLE[] = "consumable";
// Coins and cash have the same footer text but a constant each, so one can change without the
// other.
inline constexpr char BAG_CARD_COIN_RECEIVE[] = "Received";
inline constexpr char BAG_CARD_CASH_RECEIVE[] = "Received";
inline constexpr char BAG_CARD_ASSET_UNLOCK[] = "Unlocked";
// The space at the end separates the number that follows: "Level 4".
inline constexpr char BAG_CARD_BALL_LEVEL[] = "Level ";

// Ball rarities.
inline constexpr char VIP_BALL[] = "VIP";
// Upper case throughout; a ball's rarity has to be spelled the same way to match.
inline constexpr char PREMIUM_BALL[] = "PREMIUM";
inline constexpr char STANDARD_BALL[] = "STANDARD";

// Tiers.
inline constexpr auto& tierCost = Constants::TIER_COST;
// Ends in a space, ready for the fee to be appended.
inline constexpr char buttonTextPrefix[] = "match fee: ";
// Opens a bold tag without closing it, so the text that completes it has to add the closing tag
// after the level.
inline constexpr char tierUnlockTextPrefix[] = "Unlocks at level<b> ";

// The text keys of the banners in a match.
inline constexpr char YOU_WIN[] = "WIN";
inline constexpr char GOAL[] = "GOAL";
inline constexpr char SAVED[] = "SAVED";
inline constexpr char STOPPER[] = "STOPPER";
inline constexpr char OUT[] = "OUT";
// The key has no underscore, unlike the constant's name and unlike TOO_EARLY. In the same way
// YOU_WIN stands for "WIN", so a key cannot be derived from its constant.
inline constexpr char TIME_OUT[] = "TIMEOUT";
inline constexpr char LOSE[] = "LOSE";
inline constexpr char TOO_EARLY[] = "TOO_EARLY";
inline constexpr char TOO_LATE[] = "TOO_LATE";
inline constexpr char KICKOFF[] = "KICKOFF";
inline constexpr char HIT[] = "HIT";
inline constexpr char MISS[] = "MISS";
inline constexpr char DECISIVE_SHOT[] = "DECISIVE_SHOT";

// Quick chat: ids 5 to 10 in a match, 0 to 7 after it.
inline constexpr std::array<std::string_view, 6> InGameChatText{"Good Shot",  "Well Played", "Amazing Speed",
                                                                "Nice Curve", "Close One",   "Practice More"};
// An id is the index here, while InGameChatText needs 5 taken off: id 7 in a match is index 2,
// "Amazing Speed". The ranges overlap, so an id means nothing without its phase: 5 is "Good Shot"
// during the match and "No strategy" after it.
inline constexpr std::array<std::string_view, 8> GameEndChatText{
    "Well Played",        "Let's be friends", "Too predictable",   "Learn Speed",
    "Curving is missing", "No strategy",      "I want a\nrematch", "Sorry, I\nCan't play\nright now"};
// The phrases as a player reads them, in the order of the two above.
inline constexpr std::array<std::string_view, 6> InGameChatLocaliseKey{
    "Chat_Good_Shot",  "Chat_Well_Played", "Chat_Amazing_Speed",
    "Chat_Nice_Curve", "Chat_Close_One",   "Chat_Practice_More"};
// "Well Played" is in both sets and has one key for both, so it is translated once.
inline constexpr std::array<std::string_view, 8> GameEndChatLocaliseKey{
    "Chat_Well_Played",        "Chat_Lets_Be_Friends", "Chat_Too_Predictable", "Chat_Learn_Speed",
    "Chat_Curving_Is_Missing", "Chat_No_Strategy",     "Chat_Want_Rematch",    "Chat_Cant_Play"};

// Names of layers, scenes, tables and material properties.
inline constexpr char GOAL_PLANE_MASK[] = "GoalPlane";
inline constexpr char KEEPER_PLANE_MASK[] = "KeeperPlane";
inline constexpr char GAMEPLAY_SCENE[] = "Gameplay";
inline constexpr char PRACTICE_SCENE[] = "Practice";
inline constexpr char TABLE_NAME[] = "Language";
// The name of a shader property, with its leading underscore.
inline constexpr char BASE_MAP[] = "_BaseMap";

// Icons inside a text.
inline constexpr char COIN_TEXT_SPRITE[] = "<sprite=0>";
// The number is the icon's index in the sprite sheet of the text. The constants use 0, 1 and 3, so
// they do not form an unbroken run.
inline constexpr char GEMS_TEXT_SPRITE[] = "<sprite=1>";
inline constexpr char MEDAL_TEXT_SPRITE[] = "<sprite=3>";

// Profiles and friends.
inline constexpr char DEFAULT_PROFILE[] = "default";  // The picture key of a player who has none.
// Ends in an underscore, to which the rest of a guest's name is joined.
inline constexpr char GuestPrefix[] = "Guest_";
inline constexpr char SkillsEnglish[] = "My Skills";
// Ordered by how far a friendship has come: not asked, asked, accepted.
inline constexpr std::array<std::string_view, 3> friendButtonText{"Add friend", "Sent", "Friends"};
inline constexpr int notificaionExpire = 30;  // Seconds for which a friend's challenge stands.
// The three permissions carry the names that Facebook's login defines, so they are not free to be
// reworded.
inline constexpr char PUBLIC_PROFILE_PREMISSION[] = "public_profile";
inline constexpr char EMAIL_PREMISSION[] = "email";
inline constexpr char USER_FRIENDS_PREMISSION[] = "user_friends";
inline constexpr std::array<std::string_view, 3> faceboolPermissions{
    PUBLIC_PROFILE_PREMISSION, EMAIL_PREMISSION, USER_FRIENDS_PREMISSION};

// The spin wheel; durations in seconds.
inline constexpr float spinMinSpeed = 250;
inline constexpr float spinMaxSpeed = 500;
// Far below spinMinSpeed, so it lies outside the range of 250 to 500 above.
inline constexpr float spinStoppingSpeed = 20;
inline constexpr float spinCentreBallSpeed = 0.5f;
inline constexpr float spinStoppingDuration = 2;
// Speeding up, steady turning and stopping take 2, 4 and 2 seconds, 8 in all when they follow one
// another.
inline constexpr float spinAcceleratingDuration = 2;
inline constexpr float spinConstantSpeedDuration = 4;

// Set once an ad network has been initialised.
inline bool adsInitilised = false;

namespace Consumables {

// Runs in the order of SpecialSkillNames but without its two blanks at the front, so the index is
// the consumable id less 2: id 7, "Power Shot", is entry 5 here. Ids 0 and 1 have no address and
// must not be looked up.
inline constexpr std::array<std::string_view, 10> SpecialSkillAddress{
    "Consumables/SpecialShot/Striker/ScriptableObjects/Rabona",
    "Consumables/SpecialShot/Striker/ScriptableObjects/ShoeLace",
    "Consumables/SpecialShot/Striker/ScriptableObjects/Switch",
    "Consumables/SpecialShot/Striker/ScriptableObjects/Hologram",
    "Consumables/SpecialShot/Striker/ScriptableObjects/Camouflage",
    "Consumables/SpecialShot/Striker/ScriptableObjects/PowerShot",
    "Consumables/SpecialShot/Striker/ScriptableObjects/AccuracyShot",
    "Consumables/SpecialShot/Striker/ScriptableObjects/CurveShot",
    "Consumables/SpecialShot/Striker/ScriptableObjects/Smoke",
    "Consumables/SpecialShot/Striker/ScriptableObjects/Wall"};
// By consumable id.
inline constexpr std::array<std::string_view, 12> SpecialSkillNames{
    "",           "",           "Rabona",        "Shoe Lace",  "Switch", "Hologram",
    "Camouflage", "Power Shot", "Accuracy Shot", "Curve Shot", "Smoke",  "Wall"};
// In the order of the first three values of ShopItem::Type, so kBooster, which is 1, gives
// "Boosters". The later types, from kCoins on, have no title here.
inline constexpr std::array<std::string_view, 3> CategoryTitle{"Special Shots", "Boosters",
                                                               "Special Effects"};

}  // namespace Consumables
}  // namespace UIConstants
