#pragma once

#include "identity/engagement/engagement_models.h"

namespace Brellix::Engagement::Data {

using Models::UserEngagementProfile;

class IEngagementRepository {
 public:
  virtual ~IEngagementRepository() = default;
  virtual UserEngagementProfile Load() = 0;
  virtual void Save(const UserEngagementProfile& profile) = 0;
  virtual void Clear() = 0;
};

// In the preferences while the profile is small, which it always is under the 30-day cap; in a file of the
// data folder beyond.
class EngagementRepository final : public IEngagementRepository {
 public:
  static constexpr char SAVE_KEY[] = "UserEngagementProfile";
  static constexpr char FILE_NAME[] = "engagement_data.json";
  static constexpr std::size_t MAX_FILE_SIZE = 1'000'000;

  // An unreadable or misshapen profile gives an empty one, which the next save writes over.
  UserEngagementProfile Load() override;
  void Save(const UserEngagementProfile& profile) override;
  void Clear() override;
};

}  // namespace Brellix::Engagement::Data
