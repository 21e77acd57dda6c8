/*
 * Shares through the clipboard and keeps short links in files, with no outside service. A short
 * link is a random token that stands for a long link in a JSON store; an opened link is resolved
 * there and goes to the handlers, or waits for the first one. The locks have two uses: a ".lock"
 * file guards one access to the store or inbox, while running.lock is held as long as the
 * LocalInviteLinks lives and tells a second start that a game is there to take its link.
 */
#include "platform/sharing/local_sharing.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QtCore/QRandomGenerator>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "base/log.h"
#include "base/qt_strings.h"
#include "base/record.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/assets/templates.h"
#include "engine/canvas/rich_text.h"
#include "engine/field.h"
#include "engine/routine.h"
#include "engine/scenes.h"
#include "platform/notice.h"

namespace platform {
namespace {

constexpr std::string_view kStoreName = "brellix-football-links.json";
constexpr std::string_view kInboxName = "opened_links.txt";
constexpr std::string_view kRunningName = "running.lock";
constexpr int kTokenLength = 17;  // Long enough that nobody guesses another player's link.
constexpr float kInboxPeriod = 0.5f;

// A file lock, held as long as this lives. flock() keeps two processes apart, and two games of one
// process, which open the file each for itself.
class FileLock {
 public:
  // Waits until the lock is free. If opening or locking fails, the descriptor ends as -1, so a
  // caller must ask IsHeld before it relies on the lock.
  explicit FileLock(const base::Path& file, int kind = LOCK_EX)
      : descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor >= 0 && ::flock(descriptor, kind) != 0) Release();
  }
  // A copy would close the same descriptor a second time.
  FileLock(const FileLock&) = delete;
  ~FileLock() { Release(); }

  bool IsHeld() const { return descriptor >= 0; }

 private:
  void Release() {
    // Closing the descriptor also gives up the flock.
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
  }

  int descriptor;
};

std::string NewToken() {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string token(kTokenLength, ' ');
  // The system generator is fit for secrets, and bounded() leaves out its upper limit, so the
  // index runs from 0 to 61 over the 62 letters and digits.
  for (char& letter : token) letter = kAlphabet[QRandomGenerator::system()->bounded(int{kAlphabet.size()})];
  return token;
}

// The lock needs a file of its own: TakeInbox removes the inbox while it holds the lock, and a
// lock on the removed file would not stop a process that creates a new one.
base::Path LockOf(const base::Path& file) { return base::Path(file) += ".lock"; }

// The links by their tokens; a file that cannot be read counts as none, and is not overwritten.
std::optional<std::map<std::string, std::string>> ReadStore(const base::Path& file) {
  const auto content = base::ReadFile(file);
  // With no content to read, as before the first link, the store starts empty. Content that is no
  // JSON object gives nullopt instead, and CreateShortLink then refuses to write over it.
  if (!content) return std::map<std::string, std::string>();
  // The last argument turns exceptions off: broken text gives a discarded value, which fails the
  // object test below.
  const auto json = base::Json::parse(*content, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  std::map<std::string, std::string> links;
  for (const auto& [token, link] : json.items()) {
    if (link.is_string()) links[token] = link.get<std::string>();
  }
  return links;
}

std::string MessageOf(const Share& share) {
  return share.text.empty() ? share.link : share.text + " \n " + share.link;
}

}  // namespace

void ClipboardSharing::ShareLink(Share share, std::function<void(bool)> done) {
  responder.Respond([this, share = std::move(share), done = std::move(done)](bool succeeds) {
    // The missing link is tested first in each choice below, so the player hears of it even when
    // the responder fails as well.
    if (share.link.empty() || !succeeds) {
      base::log::Warning("Nothing was shared: {}",
                         share.link.empty() ? "there is no link" : "no app took it");
      ShowNotice(share.link.empty() ? "Share_No_Link" : "Share_Failed", true);
      return done(false);
    }
    if (share.chooserTitle.empty()) return Copy(share, done);
    const engine::Object sheet = engine::Instantiate("Prefabs/Platform/ShareSheet");
    engine::KeepAcrossScenes(sheet);
    sheet.Set("title", share.chooserTitle);
    // Escaped for the sheet alone, so that tags in the message show as typed. Copy builds the
    // message again without the escapes.
    sheet.Set("message", engine::EscapeRichText(MessageOf(share)));
    sheet.Signal("chosen").Add(sheet.GetTracked(), [this, sheet, share, done] {
      // Read before Destroy, as the choice is kept on the sheet.
      const bool copies = sheet.Property("chosenTarget").As<std::string>() == "clipboard";
      sheet.Destroy();
      if (!copies) {
        base::log::Info("The chooser was closed: nothing was shared");
        return done(false);
      }
      Copy(share, done);
    });
  });
}

void ClipboardSharing::Copy(const Share& share, const std::function<void(bool)>& done) {
  CopyToClipboard(MessageOf(share));
  ShowNotice("Share_Copied", false);
  done(true);
}

void ClipboardSharing::CopyToClipboard(const std::string& text) {
  // Remembered before the clipboard is tried, so LastShared holds the text even where there is no
  // clipboard.
  lastShared = text;
  if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(base::ToQString(lastShared));
}

LocalInviteLinks::LocalInviteLinks(base::Path sharedFolder, base::Path dataFolder, std::string prefix)
    : store(sharedFolder / kStoreName), dataFolder(std::move(dataFolder)), prefix(std::move(prefix)) {
  std::error_code ignored;
  std::filesystem::create_directories(this->dataFolder, ignored);
  runningLock = ::open((this->dataFolder / kRunningName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // LOCK_NB makes this return at once; a plain lock would hang here until the other game quits.
  // The descriptor then goes back to -1, which leaves the destructor nothing to close.
  if (runningLock >= 0 && ::flock(runningLock, LOCK_EX | LOCK_NB) != 0) {
    base::log::Warning("Another game runs on this data folder; links opened now go to it");
    ::close(std::exchange(runningLock, -1));
  }
  engine::Every(this, kInboxPeriod, kInboxPeriod, [this] { TakeInbox(); });
}

LocalInviteLinks::~LocalInviteLinks() {
  if (runningLock >= 0) ::close(runningLock);
}

void LocalInviteLinks::CreateShortLink(const std::string& longLink, std::function<void(std::string)> done) {
  responder.Respond([this, longLink, done = std::move(done)](bool succeeds) {
    if (!succeeds) {
      base::log::Error("GetShortLinkAsync encountered an error: the link service cannot be reached");
      return done("");
    }
    // Held over reading, adding and writing. Otherwise two games that add a link at once could
    // each write back a map without the other's link.
    const FileLock lock(LockOf(store));
    auto links = ReadStore(store);
    if (!lock.IsHeld() || !links) {
      base::log::Error("GetShortLinkAsync encountered an error: the link store cannot be read");
      return done("");
    }
    const std::string token = NewToken();
    (*links)[token] = longLink;
    if (!base::WriteFile(store, base::PrintJson(base::Json(*links)))) return done("");
    done(prefix + "/" + token);
  });
}

void LocalInviteLinks::OnLinkReceived(std::function<void(const std::string&)> handler) {
  // The list is emptied before the calls, so the links that waited go to the first handler and a
  // later one does not hear them.
  for (const auto& link : std::exchange(undelivered, {})) handler(link);
  handlers.push_back(std::move(handler));
}

std::optional<std::string> LocalInviteLinks::Resolve(const std::string& url) const {
  // A long link can begin with the same prefix, so the sender marker tells them apart. With prefix
  // "p", "p/Ab3" is looked up as "Ab3", while "p/sender_id=7/source=1" comes back unchanged.
  if (!url.starts_with(prefix + "/") || url.find("/sender_id=") != std::string::npos) return url;
  // A shared lock lets several games read together but keeps a writer out.
  const FileLock lock(LockOf(store), LOCK_SH);
  const auto links = ReadStore(store);
  if (!links) return std::nullopt;
  const auto link = links->find(url.substr(prefix.size() + 1));
  if (link == links->end()) return std::nullopt;
  return link->second;
}

void LocalInviteLinks::Open(const std::string& url) {
  const auto link = Resolve(url);
  if (!link) return base::log::Warning("The link that the game was opened with is unknown");
  Deliver(*link);
}

void LocalInviteLinks::Deliver(const std::string& link) {
  if (handlers.empty()) return undelivered.push_back(link);
  for (const auto& handler : handlers) handler(link);
}

bool LocalInviteLinks::HandToRunningGame(const base::Path& dataFolder, const std::string& url) {
  // Opened without O_CREAT: if the file is absent, no game holds it, and the caller keeps the
  // link.
  const int probe = ::open((dataFolder / kRunningName).c_str(), O_RDWR | O_CLOEXEC);
  if (probe < 0) return false;
  // The lock can be refused only while somebody holds it. The system drops it when a process ends,
  // so a file left behind by a crash does not count as a running game.
  const bool isRunning = ::flock(probe, LOCK_EX | LOCK_NB) != 0;
  ::close(probe);
  if (!isRunning) return false;
  const base::Path inbox = dataFolder / kInboxName;
  // Keeps the new line from landing between TakeInbox's read and its removal of the file, where it
  // would be lost.
  const FileLock lock(LockOf(inbox));
  return lock.IsHeld() && base::AppendToFile(inbox, url + "\n");
}

void LocalInviteLinks::TakeInbox() {
  const base::Path inbox = dataFolder / kInboxName;
  if (!std::filesystem::exists(inbox)) return;
  std::optional<std::string> content;
  {
    // The lock ends with this block, before any handler runs, so a slow handler does not keep a
    // second start waiting to leave its link.
    const FileLock lock(LockOf(inbox));
    if (!lock.IsHeld()) return;
    content = base::ReadFile(inbox);
    std::error_code ignored;
    std::filesystem::remove(inbox, ignored);
  }
  if (!content) return;
  for (const auto& line : base::Split(*content, '\n')) {
    if (!line.empty()) Open(std::string(line));
  }
}

}  // namespace platform
