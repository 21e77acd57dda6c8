/*
 * Gathers compile-time colours and rich-text tags, written either as packed 0xRRGGBB values or as
 * float channels from 0 to 1. The two arrays are picked by index, so their order matters:
 * UserStatus is read at the status less 1, and an in-match friend, status 3, gets entry 2,
 * UnavailableColor. A status outside 1 to 3 has no entry.
 */
#pragma once

#include <array>

#include "base/math.h"

// The colours that code gives to widgets.
namespace UIConstants::ColourPallet {

inline constexpr Color DarkText = Color::FromRgb(0x282C35);
inline constexpr Color UserText = Color::FromRgb(0x365FCA);
inline constexpr Color TopRank = Color::FromRgb(0xFFFFFF);
inline constexpr Color OnlineColor = Color::FromRgb(0x3BCD0E);
inline constexpr Color OfflineColor = Color::FromRgb(0x828B9E);
inline constexpr Color ButtonDisabledText = Color::FromRgb(0x686F7E);
inline constexpr Color ButtonEnabledText = Color::FromRgb(0xFFFFFF);
inline constexpr Color BallAttributeColor = Color::FromRgb(0xB8F90D);
inline constexpr Color PlayerAttributeColor = Color::FromRgb(0xFF9412);
inline constexpr Color LeagueActiveColor = Color::FromRgb(0x94E53F);
inline constexpr Color LeagueDeactiveColor = Color::FromRgb(0x2047CC);
inline constexpr Color BeginnerLeagueTextColor = Color::FromRgb(0x63728D);
inline constexpr Color PromotedColor = Color::FromRgb(0x9DFA7C);
inline constexpr Color DemotedColor = Color::FromRgb(0xFAE17C);
inline constexpr Color PremiumChallengeHeadingTextColor = Color::FromRgb(0x936328);
inline constexpr Color PremiumChallengeDescTextColor = Color::FromRgb(0x9B6E33);
inline constexpr Color SeasonCompletedSliderTextColor = Color::FromRgb(0xFFCA6C);
// Channels are fractions of 255 here: 0.8 is 204, so this is roughly 0xCC820D.
inline constexpr Color UnavailableColor{0.8f, 0.51f, 0.05f};
// Black at half opacity, so whatever lies beneath still shows through.
inline constexpr Color BagSlotFullColor{0, 0, 0, 0.5f};
inline constexpr Color UpgradeColor{0.44f, 0.87f, 0.29f};
inline constexpr Color DowngradeColor{0.87f, 0.29f, 0.29f};
// Full red with less green and little blue, which shows as light orange.
inline constexpr Color CardBgGreen{1, 0.73f, 0.33f};

// By stadium.
inline constexpr std::array SmokeColor{Color{0, 0.214f, 0.81f}, Color{0.4434f, 0.3736f, 0},
                                       Color{0.282f, 0.255f, 0}, Color{0.81f, 0.03f, 0.12f}};
// By a friend's status, less 1.
inline constexpr std::array UserStatus{OnlineColor, OfflineColor, UnavailableColor};

// Tags for rich text.
inline constexpr char MedalTextColor[] = "<color=#DF8E23>";
// Colours the text after it until ColorEndTag closes the span.
inline constexpr char GemTextColor[] = "<color=#068E2E>";
inline constexpr char ColorEndTag[] = "</color>";

}  // namespace UIConstants::ColourPallet
