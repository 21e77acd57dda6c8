#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/files.h"
#include "platform/sharing/sharing.h"

namespace platform {

// Puts the message on the clipboard, for the player to paste wherever he likes, and says so. A chooser lists
// the clipboard as its one place; closing it shares nothing.
class ClipboardSharing final : public Sharing {
 public:
  void ShareLink(Share share, std::function<void(bool)> done) override;
  void CopyToClipboard(const std::string& text) override;

  // What went to the clipboard last, shared or copied.
  const std::string& LastShared() const { return lastShared; }

  Responder responder;

 private:
  void Copy(const Share& share, const std::function<void(bool)>& done);

  std::string lastShared;
};

// Short links kept in one file that all the games on this machine share, in the folder that holds their
// data folders. A link opened while a game runs on that data folder reaches that game through its inbox.
class LocalInviteLinks final : public InviteLinks {
 public:
  // `prefix` begins every short link.
  LocalInviteLinks(base::Path sharedFolder, base::Path dataFolder, std::string prefix);
  ~LocalInviteLinks() override;

  void CreateShortLink(const std::string& longLink, std::function<void(std::string)> done) override;
  void OnLinkReceived(std::function<void(const std::string&)> handler) override;

  // A link the game was started with, or found in its inbox. An unknown short link is dropped.
  void Open(const std::string& url);
  // The long form of a short link made on this machine; the link itself when it is no short link.
  std::optional<std::string> Resolve(const std::string& url) const;

  // For a second start on the same data folder: when a game already runs on it, leaves the link in its
  // inbox and returns true. The running game takes it within a second.
  static bool HandToRunningGame(const base::Path& dataFolder, const std::string& url);

  Responder responder;

 private:
  void TakeInbox();
  void Deliver(const std::string& link);

  base::Path store, dataFolder;
  std::string prefix;
  int runningLock = -1;  // Held while this game runs on the data folder.
  std::vector<std::function<void(const std::string&)>> handlers;
  std::vector<std::string> undelivered;
};

}  // namespace platform
