/*
 * Keeps the player's state in three files: the profile, the extra values of the login, and a small
 * one for currencies and the match count. The writers copy from the session in UIData, and the
 * loaders check a file's values before they put them back there. The profile and the currency file
 * carry time stamps. Loading the profile also lays the currency file over it, but only if that was
 * written later.
 */
#include "core/cache/user_local_data_util.h"

#include <chrono>
#include <filesystem>
#include <type_traits>

#include "base/clock.h"
#include "base/text.h"
#include "core/cache/brellix_save.h"
#include "core/cache/local_data_manager.h"
#include "core/session/ui_data.h"
#include "engine/time.h"
#include "net/session/user_details_util.h"

namespace UserLocalDataUtil {
namespace {

using namespace LocalDataConstants;
namespace UIData = DataManager::UIData;

// A file that has named texts and no payload.
using ValuesFile = DataWrapper<base::Json>;

// Written to all three files and expected by their loaders, so changing it makes them refuse the
// files already stored.
constexpr std::uint8_t kVersion = 1;
constexpr std::string_view kSecondsPattern = "yyyy-MM-dd'T'HH:mm:ss";

template <class T>
std::string ToText(T value) {
  // ReadValue compares with these same words, so both directions change together.
  if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
  return std::to_string(value);
}

// A null leaves `value` as it is. False when the key holds anything else that is not a T.
template <class T>
bool ReadValue(const ValuesFile& file, const char* key, T& value) {
  // The key must exist, which the callers ensure by naming it among the expected keys of LoadData.
  if (file.OptionalData[key].is_null()) return true;
  const std::string text = file.GetValue(key).value_or("");
  std::optional<T> parsed;
  if constexpr (std::is_same_v<T, bool>) {
    for (const bool flag : {false, true}) {
      if (base::EqualsIgnoringCase(text, ToText(flag))) parsed = flag;
    }
  } else {
    parsed = base::ParseNumber<T>(text);
  }
  if (!parsed) base::log::Error("The cached value of '{}' is damaged", key);
  value = parsed.value_or(value);
  return parsed.has_value();
}

// Reads the form of GetCurrentTimeInString, with any offset.
std::optional<std::chrono::sys_time<std::chrono::nanoseconds>> ParseStamp(std::string_view text) {
  // The equal length, 33 characters, keeps the fixed positions below within the text.
  if (text.size() != GetCurrentTimeInString().size()) return std::nullopt;
  const auto seconds = base::ParseTime(text.substr(0, 19), kSecondsPattern);
  const auto ticks = base::ParseNumber<int>(text.substr(20, 7));
  const auto hours = base::ParseNumber<int>(text.substr(28, 2));
  const auto minutes = base::ParseNumber<int>(text.substr(31, 2));
  if (!seconds || !ticks || !hours || !minutes) return std::nullopt;
  const std::chrono::minutes offset((text[27] == '-' ? -1 : 1) * (*hours * 60 + *minutes));
  // Subtracting the offset gives UTC: 10:00 at +02:00 becomes 08:00. The seven digits count units
  // of 100 nanoseconds, so 1230004 is 123.0004 milliseconds.
  return *seconds - offset + std::chrono::nanoseconds(*ticks) * 100;
}

// The time of a write. The clock counts milliseconds, and the two files are often written within one, so the
// four digits after those count the writes: the later write then always has the later time.
std::string NextStamp() {
  static std::string lastTime;
  static int writes = 0;
  std::string stamp = GetCurrentTimeInString();
  // Capped because a fifth digit would lengthen the stamp, and ParseStamp would then refuse it.
  writes = stamp == lastTime ? std::min(writes + 1, 9999) : 0;
  // Remembered before the count is written in, since the next call compares it with an uncounted
  // stamp.
  lastTime = stamp;
  // Replaces the four zeros after the milliseconds: a second write within .123 ends in .1230001.
  return stamp.replace(23, 4, fmt::format("{:04}", writes));
}

}  // namespace

void DeleteCachedUser() {
  // Errors are ignored so that a missing file does not stop the removal of the rest.
  std::error_code ignored;
  for (const char* file : {USER_DETAILS_DATA_JSON, SERVER_EXTRA_DATA_JSON, USER_CURRENCY_DATA_JSON}) {
    std::filesystem::remove(LocalDataManager::GetFilePath(file), ignored);
  }
  std::filesystem::remove_all(BrellixSave::SaveDirectory(), ignored);
}

void UpdateUserDetails() {
  DataWrapper<UserDetails> file{.Version = kVersion, .Data = UIData::playerDetails};
  file.OptionalData[UPDATE_TIME_IN_MILLIS] = NextStamp();
  LocalDataManager::SaveData(USER_DETAILS_DATA_JSON, file);
}

void UpdateExtraDataFromUserLogin() {
  // LoadExtraDataFromUserLogin expects these same keys and fails if one is missing, so a rename
  // has to be made in both places.
  const base::Json values{{"brt", ToText(UIData::bagSkipTimeInMinutes)},
                          {"ipma", ToText(UIData::isPracticeModeAvaliable)},
                          {"itvnu", ToText(UIData::isTierVisible)},
                          {"cdv", ToText(UIData::customisationDataVersion)},
                          {"sdv", ToText(UIData::shopDataVersion)}};
  LocalDataManager::SaveData(SERVER_EXTRA_DATA_JSON, ValuesFile{kVersion, std::nullopt, values});
}

void UpdateCurrencyAndMatchesForUser() {
  const UserDetails& player = UIData::playerDetails;
  const base::Json values{{"currentCoins", ToText(player.currentCoins)},
                          {"totalCoins", ToText(player.totalCoins)},
                          {"cash", ToText(player.cash)},
                          {"tmp1", ToText(player.totalMatchPlayed)},
                          {UPDATE_TIME_IN_MILLIS, NextStamp()}};
  // The payload stays empty, because the loader reads only the named values.
  LocalDataManager::SaveData(USER_CURRENCY_DATA_JSON, ValuesFile{kVersion, std::nullopt, values});
}

bool LoadReadUserDetails() {
  // The profile loads first and stays in the session even if the extra data then fails; SetUpUser
  // runs only once both are in.
  if (!LoadUserDetails() || !LoadExtraDataFromUserLogin()) return false;
  UserDetailsUtil::SetUpUser();
  return true;
}

bool LoadUserDetails() {
  auto file =
      LocalDataManager::LoadData<UserDetails>(USER_DETAILS_DATA_JSON, kVersion, {UPDATE_TIME_IN_MILLIS});
  if (!file || !file->Data) return false;
  const auto time = file->GetValue(UPDATE_TIME_IN_MILLIS);
  if (!time) return false;
  // Offline, nobody has signed in, and the last player's profile is the one to use.
  if (!UIData::user_id.empty() && file->Data->userId != UIData::user_id) {
    base::log::Warning("The cached profile belongs to another user");
    return false;
  }
  base::log::Debug("User key value: {}", *time);
  UIData::playerDetails = std::move(*file->Data);
  // Must follow the assignment above, because it changes the installed profile. Its result is not
  // needed: without a later currency file, the profile's own amounts stand.
  LoadCurrencyAndMatchesData(*time);
  return true;
}

bool LoadExtraDataFromUserLogin() {
  const auto file = LocalDataManager::LoadData<base::Json>(SERVER_EXTRA_DATA_JSON, kVersion,
                                                           {"brt", "ipma", "itvnu", "cdv", "sdv"});
  // These defaults remain where a key holds null. The values gather in locals, so one damaged
  // entry leaves the whole session as it was.
  int bagSkipTime = 180;
  bool hasPractice = true, hasTiers = true;
  std::uint8_t customisationVersion = 1, shopVersion = 1;
  if (!file || !ReadValue(*file, "brt", bagSkipTime) || !ReadValue(*file, "ipma", hasPractice) ||
      !ReadValue(*file, "itvnu", hasTiers) || !ReadValue(*file, "cdv", customisationVersion) ||
      !ReadValue(*file, "sdv", shopVersion)) {
    return false;
  }
  UIData::bagSkipTimeInMinutes = bagSkipTime;
  UIData::isPracticeModeAvaliable = hasPractice;
  UIData::isTierVisible = hasTiers;
  UIData::customisationDataVersion = customisationVersion;
  UIData::shopDataVersion = shopVersion;
  return true;
}

bool LoadCurrencyAndMatchesData(std::string_view userUpdateTime) {
  const auto file = LocalDataManager::LoadData<base::Json>(
      USER_CURRENCY_DATA_JSON, kVersion,
      {"currentCoins", "totalCoins", "cash", "tmp1", UPDATE_TIME_IN_MILLIS});
  // A stamp that is not text becomes "", which ParseStamp refuses. Equal times also fail, so the
  // currency file must be strictly later than the profile.
  if (!file || !CompareTime(file->GetValue(UPDATE_TIME_IN_MILLIS).value_or(""), userUpdateTime)) return false;

  // Reads into a copy, so that a damaged amount leaves none of the four changed.
  UserDetails player = UIData::playerDetails;
  if (!ReadValue(*file, "currentCoins", player.currentCoins) ||
      !ReadValue(*file, "totalCoins", player.totalCoins) || !ReadValue(*file, "cash", player.cash) ||
      !ReadValue(*file, "tmp1", player.totalMatchPlayed)) {
    return false;
  }
  UIData::playerDetails = std::move(player);
  return true;
}

std::string GetCurrentTimeInString() {
  // Three digits of milliseconds and four zeros make up the seven that ParseStamp reads; NextStamp
  // puts its count in place of the zeros.
  return base::FormatTime(engine::Now(), "yyyy-MM-dd'T'HH:mm:ss.zzz") + "0000+00:00";
}

bool CompareTime(std::string_view time1, std::string_view userUpdateTime) {
  // Compares moments rather than text, so stamps with different offsets are ordered correctly. If
  // either cannot be read, the answer is false.
  const auto first = ParseStamp(time1), second = ParseStamp(userUpdateTime);
  return first && second && *first > *second;
}

}  // namespace UserLocalDataUtil
