#pragma once

#include <string>
#include <string_view>

// Caches the profile, the server's flags and the balances, for a start without the server.
namespace UserLocalDataUtil {

inline constexpr char UPDATE_TIME_IN_MILLIS[] = "update_time_in_millis";

void UpdateUserDetails();
void UpdateExtraDataFromUserLogin();
// Small and cheap, so it is written after every local change of coins, gems or matches played.
void UpdateCurrencyAndMatchesForUser();

// Installs the cached profile and flags in the session and sets the user up. When only the flags are missing
// it fails, but the profile stays installed.
bool LoadReadUserDetails();

// The steps of the above. The profile of another user than the signed-in one counts as missing.
bool LoadUserDetails();
bool LoadExtraDataFromUserLogin();
// Applies the balances only when they were written after the profile.
bool LoadCurrencyAndMatchesData(std::string_view userUpdateTime);

// Forgets the signed-in player: his profile, flags and balances, and what the save store holds of him.
void DeleteCachedUser();

// Such as "2026-03-02T12:00:00.0000000+00:00".
std::string GetCurrentTimeInString();
// True when both are times and `time1` is the later.
bool CompareTime(std::string_view time1, std::string_view userUpdateTime);

}  // namespace UserLocalDataUtil
