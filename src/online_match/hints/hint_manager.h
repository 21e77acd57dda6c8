#pragma once

#include "core/utils/cyclic_list.h"
#include "core/utils/singleton.h"
#include "match/rules/shot_records.h"
#include "online_match/hints/hint_library.h"

// Deals out the tips of the waiting screens, and watches the player's matches for skills that need no more
// tips.
class HintManager : public Singleton<HintManager> {
 public:
  // The next one for the current screen.
  std::string GetHint();

 private:
  void OnStart() override;
  void CheckShot(const StrikerOutputValues& shot);
  void CheckSwipe(const StrikerInputValues& swipe);
  void CornerSave(const KeeperOutputValues& verdict);
  void Count(std::string_view counter, bool wasShown);

  CyclicList<Hint> loadingHints{HintLibrary::GetLoadingScreenHints(engine::Rng())};
  CyclicList<Hint> matchmakingHints{HintLibrary::GetMatchmakingScreenHints(engine::Rng())};
};
