#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/math.h"
#include "core/records/wall_data.h"

// The numbers that the whole game shares. Distances are in metres, times in seconds.
namespace Constants {

// The pitch.
inline constexpr float BALL_RADIUS = 0.1283721f;
inline constexpr float GoalZPlane = 52.45f;
inline constexpr Vec3 BALL_POSITION{0, BALL_RADIUS, 35.5f};
inline constexpr Vec3 KEEPER_POSITION{0, 0, 51.45f};
inline constexpr Vec3 STRIKER_POSITION{-0.471f, 0, 33.65f};
inline constexpr Vec3 StrikerBallOffset{-0.471f, -BALL_RADIUS, -1.7999992f};
inline constexpr float keeperBallDistance = 16;
inline constexpr std::array KEEPER_BALL_DISTANCE_ARRAY{keeperBallDistance, 22.5f};
inline constexpr GamePlay::WallData STRIKER_WALL_DATA{
    .zPos = 42.7f, .wallLength = 15, .wallHeight = 3.6f, .collisionDistance = 2.95f, .bounceFactor = 1.5f};

inline constexpr Vec2 KEEPER_DEFAULT_INPUT{0.5f, 0.5f};
inline constexpr float MIN_DRAW_LENGTH = 0.04f;
inline constexpr int RigWeightExponent = 3;
// The keeper's steps along his line before the shot.
inline constexpr float kKeeperStepLength = 0.2f;
inline constexpr int kKeeperStepsEachWay = 5;
// The share of a flight that the striker can be shown without the verdict. Beyond it, his kick is replayed.
inline constexpr float kReplayShare = 0.9f;
inline constexpr int TOTAL_BAG_CARDS = 4;
inline constexpr char DEFAULT_BALL[] = "777dkg0bo2gc4qw";

// Timing.
inline constexpr float PING_CYCLE = 2;
inline constexpr std::int64_t MILI = 1000;
inline constexpr float SwitchTurnDelay = 2;
inline constexpr float rejoiningBarFill = 15;
inline constexpr float rejoinFreeBarFill = 2;
// The frame rate that the game asks for; it may be set before the frame rate is fixed.
inline float TargetFrameRate = 60;

// By tier: practice, then the four with a stake.
inline constexpr std::array<std::string_view, 5> TIER_GROUP_IDS{"practice", "tier1", "tier2", "tier3",
                                                                "tier4"};
inline constexpr std::array TIER_COST{0, 400, 1000, 2500, 10000};
inline constexpr std::array TIER_PRIZE{0, 800, 2000, 5000, 19000};

// "#RRGGBB", "#RRGGBBAA", their short forms, or a basic HTML colour name. White for anything else.
Color ColorFromHex(std::string_view hex);

// The score markers.
inline constexpr Color twoInARowDefaultColor{0.75f, 0.75f, 0.75f};
inline constexpr Color greenColor{0.4823f, 0.8745f, 0.1019f};
inline constexpr Color redColor{0.8588f, 0.1215f, 0.1215f};

// The special shots.
inline constexpr Color rabona = Color::FromRgb(0xFF3375);
inline constexpr Color shoeLace = Color::FromRgb(0xFFB923);
inline constexpr Color switchShot = Color::FromRgb(0x6DE6F5);
inline constexpr Color hologram = Color::FromRgb(0x11F7FF);
inline constexpr Color camouflage = Color::FromRgb(0xC8FB6B);
inline constexpr Color powerShot = Color::FromRgb(0x6DE6F5);
inline constexpr Color accuracy = Color::FromRgb(0xFF2F72);
inline constexpr Color curve = Color::FromRgb(0xFBDA5E);
inline constexpr Color smoke = Color::FromRgb(0xF7FFC8);
inline constexpr Color wall = Color::FromRgb(0x3DE0EA);
// By consumable id.
inline constexpr std::array SPECIAL_SHOT_COLOR_CODE{Color{},    Color{},  rabona,     shoeLace,
                                                    switchShot, hologram, camouflage, powerShot,
                                                    accuracy,   curve,    smoke,      wall};

// An item id begins with the code of its part of the outfit.
inline constexpr char MODEL_CODE[] = "102";
inline constexpr char TSHIRT_CODE[] = "104";
inline constexpr char PANT_CODE[] = "105";
inline constexpr char SOCKS_CODE[] = "106";
inline constexpr char SHOES_CODE[] = "107";
inline constexpr char GLOVES_CODE[] = "108";

// The items that a character wears, in the order of ModelIds.
struct ModelProperties {
  std::string skin_id, hair_id, beard_id, shirt_id, shorts_id, socks_id, shoes_id, gloves_id;
};

}  // namespace Constants

// The one text that is shown before the string tables are ready.
namespace UIStringConstants::English {
inline constexpr char LOADING[] = "Loading...";
}  // namespace UIStringConstants::English
