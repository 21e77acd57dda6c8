/*
 * Gives the rest of the game one spelling for each sound name and lists the names that a scene
 * needs. A name turns into an asset address in LoadedSound::Load, which puts AUDIO_SO_ADDRESS
 * before it and ASSET_EXTENSION after it. AudioManager::LoadAudio picks one of the arrays at the
 * bottom by scene and loads it; a name outside them has to come from elsewhere, such as the
 * manager's static or preloaded lists. The strings must match the assets, so changing a value
 * without its asset leaves that sound unloaded.
 */
#pragma once

#include <array>
#include <string_view>

// The name of every sound, and the sounds that each scene loads.
namespace AudioConstants {

// A sound's asset is at this address, followed by its name and the extension.
inline constexpr std::string_view AUDIO_SO_ADDRESS = "Assets/AddressableAssets/AudioScriptableObjects/";
// Goes after the name with nothing in between: BACK becomes the folder above followed by
// Back.asset.
inline constexpr std::string_view ASSET_EXTENSION = ".asset";

// Music and ambiences.
inline constexpr std::string_view BACKGROUND_MUSIC = "BackgroundMusic";
// AudioManager::LoadAudio stops this one and PRACTICE_AMBIANCE on BOOTSTRAP through StopStatic,
// which searches the static sounds alone. Both therefore have to be in the manager's staticSounds
// field, or the stop logs a warning.
inline constexpr std::string_view STADIUM_AMBIANCE = "StadiumAmbiance";
inline constexpr std::string_view CHEER = "Cheer";
inline constexpr std::string_view LOSE_APPLAUSE = "LoseApplause";
// The value is spelled with an e where the constant has an a; the value is what finds the asset.
inline constexpr std::string_view PRACTICE_AMBIANCE = "PracticeAmbience";

// Menus and rewards.
inline constexpr std::string_view BACK = "Back";
inline constexpr std::string_view PLAY_BUTTON = "PlayButton";
inline constexpr std::string_view NAVIGATION = "Navigation";
// The dot belongs to the name. The extension is added after it, which gives Navigation1.3.asset.
inline constexpr std::string_view NAVIGATION_1 = "Navigation1.3";
inline constexpr std::string_view SOCIAL = "Social";
inline constexpr std::string_view WOOSH = "Woosh";
inline constexpr std::string_view WOOSH_1 = "Woosh0.5";
inline constexpr std::string_view HISS = "Hiss";
inline constexpr std::string_view GEMS_TRANSFER = "GemsTransfer";
inline constexpr std::string_view MEDALS_TRANSFER = "MedalsTransfer";
inline constexpr std::string_view START_SPIN = "StartSpin";
inline constexpr std::string_view LOOP_SPIN = "LoopSpin";
inline constexpr std::string_view END_SPIN = "EndSpin";
inline constexpr std::string_view REWARD_BLINK = "RewardBlink";
inline constexpr std::string_view FLAP_OPENING = "FlapOpening";
inline constexpr std::string_view CARD_FLY_OUT = "CardFlyOut";
inline constexpr std::string_view GEM_LERP = "GemLerp";
inline constexpr std::string_view GEM_SHORT = "GemShort";
inline constexpr std::string_view COIN_LERP = "CoinLerp";
inline constexpr std::string_view COIN_SHORT = "CoinShort";
inline constexpr std::string_view COINS_CARD = "CoinsCard";
inline constexpr std::string_view GEMS_CARD = "GemsCard";
inline constexpr std::string_view SHIRT_SHORT_SOCKS_CARD = "ShirtShortSocksCard";
inline constexpr std::string_view GLOVES_BOOTS_CARD = "GlovesBootsCard";
inline constexpr std::string_view BAG_DROP = "BagDrop";
inline constexpr std::string_view POWER_CARD = "PowerCard";
inline constexpr std::string_view ACCURACY_CARD = "AccuracyCard";
inline constexpr std::string_view CURVE_CARD = "CurveCard";
inline constexpr std::string_view GOALKEEPING_CARD = "GoalkeepingCard";
inline constexpr std::string_view BALL_CARD = "BallCard";
inline constexpr std::string_view BASIC_BAG_OPENING = "BasicBagOpening";
inline constexpr std::string_view ADVANCE_BAG_OPENING = "AdvanceBagOpening";
inline constexpr std::string_view PRO_BAG_OPENING = "ProBagOpening";
inline constexpr std::string_view CARDS_SHOW = "CardsShow";
inline constexpr std::string_view NEGATIVE = "Negative";
inline constexpr std::string_view SCROLL_ENTRY = "ScrollEntry";
inline constexpr std::string_view BELL_1 = "Bell1";
inline constexpr std::string_view BELL_2 = "Bell2";
inline constexpr std::string_view BOUNCE_IMPACT = "BounceImpact";
inline constexpr std::string_view LEVEL_UP = "LevelUp";

// Practice.
inline constexpr std::string_view HIGH_SCORE = "HighScore";
inline constexpr std::string_view SCORE_POINTS = "ScorePoints";

// Before and after a match.
inline constexpr std::string_view START_SHUFFLE = "StartShuffle";
// Unlike END_SHUFFLE, this name and START_SHUFFLE are in none of the scene arrays below, so Play
// finds them only where they are preloaded or handed to LoadSceneSounds.
inline constexpr std::string_view LOOP_SHUFFLE = "LoopShuffle";
inline constexpr std::string_view END_SHUFFLE = "EndShuffle";
inline constexpr std::string_view PLAYER_SELECTED = "PlayerSelected";
inline constexpr std::string_view ATTRIBUTE_DISPLAY = "AttributeDisplay";
inline constexpr std::string_view POP_UP = "PopUp";
inline constexpr std::string_view DOUBLE_HISS = "DoubleHiss";
inline constexpr std::string_view EXP_SWISH = "ExpSwish";

// The pitch.
inline constexpr std::string_view BALL_BOUNCE = "BallBounce";
inline constexpr std::string_view BALL_KICK = "BallKick";
inline constexpr std::string_view GOAL_POST_IMPACT = "GoalPostImpact";
inline constexpr std::string_view KEEPER_BLOCK = "KeeperBlock";
inline constexpr std::string_view NET_IMPACT = "NetImpact";
inline constexpr std::string_view NET_OUT = "NetOut";
inline constexpr std::string_view TIME_OUT = "TimeOut";
// The value ends in Loop and the constant does not, so the asset to look for is TimerLoop.
inline constexpr std::string_view TIMER = "TimerLoop";

// The crowd.
inline constexpr std::string_view CHEER_1 = "Cheer1";
inline constexpr std::string_view CHEER_2 = "Cheer2";
inline constexpr std::string_view CHEER_3 = "Cheer3";
inline constexpr std::string_view CHANT_1 = "Chant1";
inline constexpr std::string_view CHANT_2 = "Chant2";
inline constexpr std::string_view CHANT_3 = "Chant3";
inline constexpr std::string_view DISAPPOINTED_CROWD_1 = "DisappointedCrowd1";
inline constexpr std::string_view DISAPPOINTED_CROWD_2 = "DisappointedCrowd2";
inline constexpr std::string_view DISAPPOINTED_CROWD_3 = "DisappointedCrowd3";
inline constexpr std::string_view NO_REACTION = "NoReaction";

// clang-format off
inline constexpr std::array zureVodor = {
    BACK, PLAY_BUTTON, NAVIGATION_1, SOCIAL, WOOSH, WOOSH_1, GEMS_TRANSFER, MEDALS_TRANSFER, START_SPIN,
    LOOP_SPIN, END_SPIN, REWARD_BLINK, FLAP_OPENING, CARD_FLY_OUT, GEM_LERP, COIN_LERP, COINS_CARD, GEMS_CARD,
    SHIRT_SHORT_SOCKS_CARD, GLOVES_BOOTS_CARD, BAG_DROP, POP_UP, COIN_SHORT, GEM_SHORT, PLAYER_SELECTED,
    NEGATIVE, SCROLL_ENTRY, BELL_1, BELL_2, BOUNCE_IMPACT, LEVEL_UP};
// CHANT_2 and DISAPPOINTED_CROWD_1 are not loaded here, though gamePlay has them. A random pick
// that lands on one of them ends in a warning and silence in this scene.
inline constexpr std::array practiceMode = {
    HIGH_SCORE, SCORE_POINTS, BACK, BALL_BOUNCE, BALL_KICK, GOAL_POST_IMPACT, NET_IMPACT, NET_OUT,
    KEEPER_BLOCK, CHEER_1, CHEER_2, CHEER_3, CHANT_1, CHANT_3, DISAPPOINTED_CROWD_2, DISAPPOINTED_CROWD_3,
    NO_REACTION};
// The array's type and length are worked out from its entries, so each must be a string_view
// constant: a bare string literal among them would not compile.
inline constexpr std::array matchMaking = {
    END_SHUFFLE, PLAYER_SELECTED, ATTRIBUTE_DISPLAY, BACK};
// BACK and PLAYER_SELECTED stand in several arrays because a scene switch replaces the whole set.
// What the next scene does not list is gone, apart from a sound that is still playing out.
inline constexpr std::array gamePlay = {
    BALL_BOUNCE, BALL_KICK, GOAL_POST_IMPACT, KEEPER_BLOCK, NET_IMPACT, NET_OUT, TIME_OUT, TIMER, CHEER_1,
    CHEER_2, CHEER_3, CHANT_1, CHANT_2, CHANT_3, DISAPPOINTED_CROWD_1, DISAPPOINTED_CROWD_2,
    DISAPPOINTED_CROWD_3, NO_REACTION, BACK, PLAYER_SELECTED};
// The order within an array only sets the order of loading. A name listed twice would be loaded
// twice, and lookups would return the first copy.
inline constexpr std::array gameEnd = {
    WOOSH, COIN_LERP, POP_UP, DOUBLE_HISS, GEM_LERP, GEM_SHORT, COIN_SHORT, SOCIAL, MEDALS_TRANSFER, LEVEL_UP,
    NAVIGATION_1, BACK, PLAYER_SELECTED};
// The one array here without BACK, so playing BACK in BAG_OPEN depends on a preloaded copy.
inline constexpr std::array bagOpen = {
    BAG_DROP, CARD_FLY_OUT, CARDS_SHOW, BASIC_BAG_OPENING, ADVANCE_BAG_OPENING, PRO_BAG_OPENING,
    GLOVES_BOOTS_CARD, SHIRT_SHORT_SOCKS_CARD, POWER_CARD, ACCURACY_CARD, CURVE_CARD, GOALKEEPING_CARD,
    BALL_CARD, COINS_CARD, GEMS_CARD};
// clang-format on

}  // namespace AudioConstants
