/*
 * Keeps waiting callbacks in the order they were added and searches from the front, so a verdict
 * answers the oldest under its id.
 */
#include "economy/transactions/async_action_manager.h"

#include <algorithm>

#include "base/log.h"

void ASyncActionManager::GenerateCallBack(std::string uid, Verdict action) {
  syncList.push_back({std::move(uid), std::move(action)});
}

bool ASyncActionManager::CanGenerate(std::string_view uid) const {
  if (std::ranges::find(syncList, uid, &SyncAction::uid) == syncList.end()) return true;
  base::log::Debug("Matches: {}", uid);
  return false;
}

void ASyncActionManager::TriggerCallBack(std::string_view uid, bool success) {
  const auto waiting = std::ranges::find(syncList, uid, &SyncAction::uid);
  if (waiting == syncList.end()) return;
  // Taken out first: the callback may start the next transaction.
  const Verdict action = std::move(waiting->action);
  syncList.erase(waiting);
  // An empty callback is allowed: its entry is removed and nothing is called.
  if (action) action(success);
}
