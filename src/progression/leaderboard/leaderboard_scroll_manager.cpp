/*
 * Builds the scrolling list from PlanList's entries and keeps the player's own row in sight.
 * SetList clears the old list, creates the rows, centres the view on the player, then starts the
 * entry animation and a chain of picture fetches. On each update the row's position decides
 * whether a pinned copy shows at the top or bottom edge. CleanUp ends all of this, and its
 * generation number tells late pictures that their list is gone.
 */
#include "progression/leaderboard/leaderboard_scroll_manager.h"

#include <algorithm>

#include "core/session/data_manager.h"
#include "progression/leaderboard/leaderboard_layout.h"
#include "social/pictures/s3_profile_image_manager.h"

REGISTER_BEHAVIOUR(Leaderboard::LeaderboardScrollManager);

namespace Leaderboard {

namespace {

namespace UIData = DataManager::UIData;

constexpr float kEntryGap = 0.1f;

float Number(const engine::Object& object, const char* property) {
  return object.Property(property).As<float>();
}

}  // namespace

void LeaderboardScrollManager::CleanUp() {
  // Makes every picture still on its way stale: its callback compares this number with the one it
  // was asked under.
  ++generation;
  StopAllRoutines();
  rankList.clear();
  userContent = {};
  scrollContent.DestroyChildren();
  // The entry animation locks scrolling while it runs. Stopped halfway it would never unlock it,
  // so that is done here.
  scrollView.Set("interactive", true);
  SetPinned(true, false);
  SetPinned(false, false);
  list.Set("loading", true);
}

void LeaderboardScrollManager::OnDisable() { CleanUp(); }

void LeaderboardScrollManager::SetList(const LeaderboardContent& content) {
  CleanUp();
  // Must follow CleanUp, which turns the loading look on.
  list.Set("loading", false);
  for (const ListEntry& entry : PlanList(content, UIData::user_id)) {
    if (entry.kind != ListEntry::Kind::RANK) {
      const auto count = engine::Instantiate<PlayerCountSetter>(countTemplate, scrollContent);
      count->SetPlayerCount(entry.players, entry.kind == ListEntry::Kind::BOTTOM_PLAYERS
                                               ? PlayerCountSetter::PlayerCountType::BOTTOM_PLAYERS
                                               : PlayerCountSetter::PlayerCountType::PLAYERS_AFTER_TOP_100);
      continue;
    }
    const auto row = engine::Instantiate<LeaderboardRankSetter>(rowTemplate, scrollContent);
    row->SetRankData(entry.details);
    // Only player rows go in, not the counts, so an index here is not a position in the planned
    // list or among the content's children.
    rankList.push_back(row);
    if (entry.own) userContent = row;
  }
  if (userContent) {
    // Both copies are filled now, though hidden, so OnUpdate has only to show or hide them.
    for (const auto& pinned : {topUserRank, bottomUserRank}) {
      pinned->SetRankData(userContent->Details());
      pinned->GetObject().SetName(pinned == topUserRank ? "pinnedTop" : "pinnedBottom");
    }
  }
  CenterUIElement();
  StartRoutine(SetListAnimation());
  FetchNextPicture(0);
}

void LeaderboardScrollManager::CenterUIElement() {
  if (!userContent) return;
  // The rows were created a moment ago; without a layout now, the positions and heights read below
  // would not yet count them.
  scrollContent.As<engine::Widget>().LayOutNow();
  const engine::Object row = userContent->GetObject();
  const float progress = CentredProgress(Number(row, "y"), Number(row, "height"),
                                         Number(scrollView, "height"), Number(scrollView, "contentHeight"));
  scrollView.SetProgress({0, progress});
}

// With a view 600 high scrolled to 1000, a row top at 950 brings in the upper copy, one at 1700
// the lower, and one at 1200 neither.
void LeaderboardScrollManager::OnUpdate() {
  if (!userContent) return;
  const float viewport = Number(scrollView, "height");
  const float room = Number(scrollView, "contentHeight") - viewport;
  // When the whole board fits, the player's row is always in view.
  if (room <= 0) return;
  // The copies come in as the row's top crosses an edge of the view.
  const float rowTop = Number(userContent->GetObject(), "y");
  const float top = Number(scrollView, "contentY");
  SetPinned(true, rowTop < top);
  SetPinned(false, rowTop > top + viewport);
}

void LeaderboardScrollManager::SetPinned(bool top, bool shown) {
  bool& state = top ? topShown : bottomShown;
  const auto& pinned = top ? topUserRank : bottomUserRank;
  // Like a latch: the copy slides in or out only when the row crosses the edge.
  if (state == shown) return;
  state = shown;
  pinned->GetObject().Set("shown", shown);
  // A hidden copy must not take touches meant for the rows beneath it.
  pinned->GetObject().As<engine::Widget>().SetTouchable(shown);
}

engine::Routine LeaderboardScrollManager::SetListAnimation() {
  const int count = static_cast<int>(rankList.size());
  // With no own row the index is the row count, and EntryRows then picks the last rows of the
  // list.
  const int own = userContent ? GetRankIndexByID(userContent->Details().userId) : count;
  const EntryRange range = EntryRows(own, count);
  scrollView.Set("interactive", false);
  // The rows out of reach are simply there; those around the player come in one after another.
  for (int i = 0; i < count; ++i) {
    if (i < range.first || i >= range.last) rankList[i]->Enter();
  }
  for (int i = range.first; i < range.last; ++i) {
    // Other code runs during the wait between rows, so each row is tested again before it enters.
    // At most 16 rows take part, which keeps scrolling locked for about 1.6 seconds.
    if (rankList[i]) rankList[i]->Enter();
    co_await engine::Seconds(kEntryGap);
  }
  scrollView.Set("interactive", true);
}

// Asks for the first picture at or after `from` and returns; the callback asks for the next, so
// the fetches form a chain down the list. Rows with no picture of their own are passed over.
// Without a picture manager nothing is asked.
void LeaderboardScrollManager::FetchNextPicture(std::size_t from) {
  const auto& pictures = S3ProfileImageManager::Instance();
  for (std::size_t i = from; i < rankList.size() && pictures; ++i) {
    const auto& row = rankList[i];
    if (!row) continue;
    const LeaderDetails& details = row->Details();
    if (details.profileImage.empty() || details.profileImage == "default") continue;
    // One picture at a time; a picture that comes back for a list since cleared is dropped.
    const int asked = generation;
    pictures->FetchImageLeaderboard(details.userId,
                                    base::WhileAlive(this, [this, i, asked](const engine::Picture& p) {
                                      // Returning here also ends the chain of the old list; the
                                      // new list has started its own.
                                      if (asked != generation) return;
                                      if (i < rankList.size() && rankList[i]) {
                                        rankList[i]->SetImageProfile(p);
                                        // The pinned copies are separate rows, so the player's
                                        // picture has to be set on them as well.
                                        if (rankList[i] == userContent)
                                          for (const auto& pinned : {topUserRank, bottomUserRank})
                                            pinned->SetImageProfile(p);
                                      }
                                      FetchNextPicture(i + 1);
                                    }));
    return;
  }
}

// Gives an empty reference when the player has no row, so callers must test it.
engine::Ref<LeaderboardRankSetter> LeaderboardScrollManager::GetCard(const std::string& userId) const {
  const auto found =
      std::ranges::find_if(rankList, [&](const auto& row) { return row && row->Details().userId == userId; });
  return found == rankList.end() ? engine::Ref<LeaderboardRankSetter>() : *found;
}

// Gives the row count, not -1, for an id that is not listed; test against the size before using it
// as an index.
int LeaderboardScrollManager::GetRankIndexByID(const std::string& userId) const {
  const auto found =
      std::ranges::find_if(rankList, [&](const auto& row) { return row && row->Details().userId == userId; });
  return static_cast<int>(found - rankList.begin());
}

}  // namespace Leaderboard
