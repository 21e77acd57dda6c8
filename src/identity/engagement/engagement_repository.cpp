/*
 * Keeps the profile as JSON text either in the preferences or in a file of the data folder, and
 * picks the place by size at each save. Load asks the preferences first, so the presence of that
 * key decides which copy counts.
 */
#include "identity/engagement/engagement_repository.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/application.h"
#include "engine/preferences.h"

namespace Brellix::Engagement::Data {
namespace {

base::Path FilePath() { return engine::DataFolder() / EngagementRepository::FILE_NAME; }

}  // namespace

UserEngagementProfile EngagementRepository::Load() {
  std::optional<std::string> text;
  if (engine::prefs::HasKey(SAVE_KEY))
    text = engine::prefs::GetString(SAVE_KEY);
  else
    text = base::ReadFile(FilePath());
  if (!text) return {};
  try {
    auto profile = base::FromJson<UserEngagementProfile>(base::ParseJson(*text));
    // JSON can parse well and still hold lists of another length, which later code would index out
    // of range.
    if (!profile.IsWellFormed()) {
      base::log::Error("Failed to load engagement data: the stored lists have the wrong lengths");
      return {};
    }
    return profile;
  } catch (const base::JsonError& error) {
    base::log::Error("Failed to load engagement data: {}", error.what());
    return {};
  }
}

void EngagementRepository::Save(const UserEngagementProfile& profile) {
  const std::string text = base::Encode(profile, 2);
  // Counted in bytes and strictly below: a text of exactly 1,000,000 bytes goes to the file.
  if (text.size() < MAX_FILE_SIZE) {
    engine::prefs::SetString(SAVE_KEY, text);
    engine::prefs::Save();
    return;
  }
  if (!base::WriteFile(FilePath(), text)) {
    base::log::Error("Failed to save engagement data: cannot write {}", FILE_NAME);
    return;
  }
  // Deleted only once the file is written. A key left behind would hide the newer file from Load,
  // and after a failed write the key still holds the earlier profile.
  engine::prefs::DeleteKey(SAVE_KEY);
}

void EngagementRepository::Clear() {
  engine::prefs::DeleteKey(SAVE_KEY);
  std::error_code ignored;
  std::filesystem::remove(FilePath(), ignored);
}

}  // namespace Brellix::Engagement::Data
