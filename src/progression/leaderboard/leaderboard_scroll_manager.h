#pragma once

#include <string>
#include <vector>

#include "core/records/leaderboard.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "progression/leaderboard/rank_setter.h"

namespace Leaderboard {

// The list of one board: the top rows, the player's own row with the counts around it, and two pinned copies
// of the player's row that show at the top or the bottom edge while the real one is scrolled out of view.
class LeaderboardScrollManager final : public engine::Behaviour {
 public:
  void SetList(const LeaderboardContent& content);
  void CleanUp();

  engine::Ref<LeaderboardRankSetter> GetCard(const std::string& userId) const;
  int GetRankIndexByID(const std::string& userId) const;
  const std::vector<engine::Ref<LeaderboardRankSetter>>& Rows() const { return rankList; }
  // Whether a pinned copy of the player's row shows, at the top or at the bottom edge.
  bool IsPinnedShown(bool top) const { return top ? topShown : bottomShown; }

 private:
  void OnDisable() override;
  void OnUpdate() override;
  void CenterUIElement();
  void SetPinned(bool top, bool shown);
  engine::Routine SetListAnimation();
  void FetchNextPicture(std::size_t from);

  std::vector<engine::Ref<LeaderboardRankSetter>> rankList;
  engine::Ref<LeaderboardRankSetter> userContent;
  bool topShown = false, bottomShown = false;
  // Each set-up counts one on, so a picture that comes back for an older list is dropped.
  int generation = 0;

  engine::ScrollView scrollView = Field("scrollView");
  engine::Object scrollContent = Field("scrollContent");
  engine::Object list = Field("list");
  engine::Ref<LeaderboardRankSetter> topUserRank = Field("topUserRank");
  engine::Ref<LeaderboardRankSetter> bottomUserRank = Field("bottomUserRank");
  engine::Template rowTemplate = Field("rowTemplate");
  engine::Template countTemplate = Field("countTemplate");
};

}  // namespace Leaderboard
