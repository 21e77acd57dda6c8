#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The callbacks that wait for the server's verdict on a transaction, by its id.
class ASyncActionManager {
 public:
  using Verdict = std::function<void(bool accepted)>;

  // Several may wait under one id; they are answered oldest first.
  void GenerateCallBack(std::string uid, Verdict action);
  // False while one waits under this id.
  bool CanGenerate(std::string_view uid) const;
  // Ignores an id under which nothing waits.
  void TriggerCallBack(std::string_view uid, bool success);

 private:
  struct SyncAction {
    std::string uid;
    Verdict action;
  };

  std::vector<SyncAction> syncList;
};
