/*
 * Plays a social network out of two JSON files. The accounts' file holds the accounts, the tokens
 * given out for them and the app requests; the session file holds just the token of the current
 * login. LogIn opens a sheet, its choice goes to Choose, and Choose stores a new token and answers
 * the waiting callback. UserOf leads from a token back to its account, which is how IsLoggedIn and
 * SendAppRequest know the player. Changes to the accounts' file read it afresh under a lock, so
 * that another game's entries are not overwritten.
 */
#include "platform/identity/local_social_login.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QtCore/QRandomGenerator>

#include "base/log.h"
#include "base/record.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "engine/assets/templates.h"
#include "engine/canvas/rich_text.h"
#include "engine/field.h"
#include "engine/scenes.h"
#include "platform/notice.h"

namespace platform {
namespace {

// Counted in bytes of UTF-8, so letters outside ASCII use it up sooner.
constexpr std::size_t kLongestName = 24;
constexpr int kTokenLength = 40;
// The network keeps the newest requests of the machine, for the accounts that they went to.
constexpr std::size_t kMostRequests = 200;

std::string RandomText(int length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text(length, ' ');
  for (char& letter : text) letter = kAlphabet[QRandomGenerator::system()->bounded(int{kAlphabet.size()})];
  return text;
}

// The file's lock, for as long as this lives, against another game writing at the same time.
class Locked {
 public:
  // The lock sits on a file of its own beside the data. Closing the descriptor gives it up, and
  // O_CLOEXEC keeps a started program from inheriting it and holding it longer.
  explicit Locked(const base::Path& file)
      : descriptor(::open((base::Path(file) += ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    // Waits until the other holder is done. The lock belongs to this descriptor, so a second
    // Locked for the same file inside the scope of the first would wait forever, even in one
    // thread.
    if (descriptor >= 0) ::flock(descriptor, LOCK_EX);
  }
  Locked(const Locked&) = delete;
  ~Locked() {
    if (descriptor >= 0) ::close(descriptor);
  }

 private:
  int descriptor;
};

base::Json Read(const base::Path& file) {
  const auto content = base::ReadFile(file);
  // Parsing without exceptions marks bad text as discarded, which is no object. Missing, damaged
  // and non-object files therefore all read as an empty object, and callers can search the result
  // without further checks.
  base::Json json = content ? base::Json::parse(*content, nullptr, false) : base::Json::object();
  return json.is_object() ? json : base::Json::object();
}

// A missing field and one that is not a string both give empty text.
std::string Field(const base::Json& json, const char* name) {
  const auto value = json.find(name);
  return value != json.end() && value->is_string() ? value->get<std::string>() : std::string();
}

// One line of plain letters: the sheet and the other players show it as it is.
std::string CleanName(std::string_view name) {
  std::string clean;
  for (const char letter : name) {
    // Drops control characters, line breaks among them. The cast matters where char is signed: the
    // bytes of UTF-8 letters would be negative there and would be dropped as well.
    if (static_cast<unsigned char>(letter) >= ' ' && letter != 0x7f) clean += letter;
  }
  if (clean.size() > kLongestName) clean.resize(kLongestName);
  while (!clean.empty() && (static_cast<unsigned char>(clean.back()) & 0xC0) == 0x80) clean.pop_back();
  if (!clean.empty() && static_cast<unsigned char>(clean.back()) >= 0xC0) clean.pop_back();
  return clean;
}

}  // namespace

std::vector<Authentication::User> LocalSocialLogin::Accounts() const {
  std::vector<Authentication::User> accounts;
  const base::Json all = Read(accountsFile);
  if (const auto list = all.find("accounts"); list != all.end() && list->is_array()) {
    for (const auto& account : *list) {
      // An entry without an id is skipped, since an empty id means declining in Choose.
      if (account.is_object() && !Field(account, "id").empty())
        accounts.push_back({.userId = Field(account, "id"), .displayName = Field(account, "name")});
    }
  }
  return accounts;
}

Authentication::User LocalSocialLogin::AddAccount(const std::string& name) {
  // Taken before the read, so the list cannot change between reading and writing it. Callers must
  // not hold the lock already.
  const Locked lock(accountsFile);
  base::Json all = Read(accountsFile);
  const Authentication::User user{.userId = RandomText(28), .displayName = CleanName(name)};
  all["accounts"].push_back({{"id", user.userId}, {"name", user.displayName}});
  base::WriteFile(accountsFile, base::PrintJson(all, 2));
  return user;
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& /*permissions*/,
                             std::function<void(Login)> done) {
  responder.Respond([this, done = std::move(done)](bool succeeds) {
    if (!succeeds) return done({});
    // One login waits at a time: a newer one answers the older callback with no login.
    if (pending) pending({});
    pending = done;
    const engine::Object sheet = engine::Instantiate("Prefabs/Platform/AccountSheet");
    engine::KeepAcrossScenes(sheet);
    std::string names, ids;
    // The two texts run in step, one line for each account, so a row's position gives its id. A
    // line break inside a name would shift the rows after it, which is one reason why CleanName
    // removes them.
    for (const auto& account : Accounts()) {
      names +=
          engine::Localise("Account_Continue_As", {{"name", engine::EscapeRichText(account.displayName)}}) +
          '\n';
      ids += account.userId + '\n';
    }
    sheet.Set("choices", names);
    sheet.Set("ids", ids);
    sheet.Signal("chosen").Add(sheet.GetTracked(), [this, sheet] {
      // Both values are read before the sheet that holds them is destroyed.
      const std::string id = sheet.Property("chosenId").As<std::string>();
      const std::string name = sheet.Property("newName").As<std::string>();
      sheet.Destroy();
      // A picked id wins over a typed name. A name is used when no id was picked and something is
      // left of it after cleaning; otherwise the empty id declines. AddAccount has released its
      // lock by the time Choose takes it.
      Choose(id.empty() && !CleanName(name).empty() ? AddAccount(name).userId : id);
    });
  });
}

void LocalSocialLogin::Choose(const std::string& userId) {
  // The callback is taken out first, so a second choice finds nothing to answer, and a callback
  // that starts a new login does not have its `pending` wiped afterwards.
  auto done = std::exchange(pending, {});
  if (!done) return;
  const auto accounts = Accounts();
  // Checked against the file as it is now, as the choice may name an account that it does not
  // hold.
  if (userId.empty() || std::ranges::none_of(accounts, [&](const auto& a) { return a.userId == userId; }))
    return done({});
  const std::string token = RandomText(kTokenLength);
  {
    // The braces end the lock before `done` runs; a callback that logs out would otherwise wait
    // for it forever.
    const Locked lock(accountsFile);
    base::Json all = Read(accountsFile);
    all["tokens"][token] = userId;
    base::WriteFile(accountsFile, base::PrintJson(all, 2));
  }
  // Written after the token is in the accounts' file, so that a session does not name a token
  // which UserOf cannot find yet.
  base::WriteFile(sessionFile, base::PrintJson({{"token", token}}));
  done({.isLoggedIn = true, .accessToken = token});
}

void LocalSocialLogin::LogOut() {
  // Read before the session file is removed, as that file is where the token is kept.
  const std::string token = AccessToken();
  std::error_code ignored;
  std::filesystem::remove(sessionFile, ignored);
  if (token.empty()) return;
  const Locked lock(accountsFile);
  base::Json all = Read(accountsFile);
  // Without its entry the token leads UserOf to nobody, even if a copy of it is still around.
  if (all.contains("tokens") && all["tokens"].is_object()) all["tokens"].erase(token);
  base::WriteFile(accountsFile, base::PrintJson(all, 2));
}

void LocalSocialLogin::SendAppRequest(const std::string& message, std::function<void(bool)> done) {
  responder.Respond([this, message, done = std::move(done)](bool succeeds) {
    const auto sender = UserOf(AccessToken());
    if (!succeeds || !sender) {
      base::log::Warning("No app request was sent: {}", succeeds ? "nobody is logged in" : "no answer");
      // The notice asks for a login whenever nobody is logged in, even if the service did not
      // answer either.
      ShowNotice(sender ? "App_Request_Failed" : "App_Request_Needs_Login", true);
      return done(false);
    }
    const engine::Object sheet = engine::Instantiate("Prefabs/Platform/AppRequestSheet");
    engine::KeepAcrossScenes(sheet);
    std::string names, ids;
    for (const auto& account : Accounts()) {
      // Skipped in both texts at once, which keeps names and ids in step.
      if (account.userId == sender->userId) continue;
      names += engine::EscapeRichText(account.displayName) + '\n';
      ids += account.userId + '\n';
    }
    sheet.Set("message", engine::EscapeRichText(message));
    sheet.Set("names", names);
    sheet.Set("ids", ids);
    // The sender's id is copied here, so logging out while the sheet is open does not change whom
    // the request comes from.
    sheet.Signal("chosen").Add(sheet.GetTracked(), [this, sheet, message, from = sender->userId, done] {
      const std::string to = sheet.Property("chosenId").As<std::string>();
      sheet.Destroy();
      const auto accounts = Accounts();
      if (to.empty() || std::ranges::none_of(accounts, [&](const auto& a) { return a.userId == to; })) {
        return done(false);
      }
      {
        const Locked lock(accountsFile);
        base::Json all = Read(accountsFile);
        base::Json& requests = all["requests"];
        // A file without requests yet gives null here, which becomes an empty list.
        if (!requests.is_array()) requests = base::Json::array();
        requests.push_back({{"from", from}, {"to", to}, {"message", message}});
        // New requests go to the end, so the first is the oldest. With 200 stored, adding one
        // makes 201 and dropping the first brings it back to 200.
        if (requests.size() > kMostRequests) requests.erase(requests.begin());
        base::WriteFile(accountsFile, base::PrintJson(all, 2));
      }
      ShowNotice("App_Request_Sent", false);
      done(true);
    });
  });
}

std::vector<std::string> LocalSocialLogin::RequestsTo(const std::string& userId) const {
  std::vector<std::string> messages;
  const base::Json all = Read(accountsFile);
  if (const auto list = all.find("requests"); list != all.end() && list->is_array()) {
    for (const auto& request : *list) {
      if (request.is_object() && Field(request, "to") == userId)
        messages.push_back(Field(request, "message"));
    }
  }
  return messages;
}

std::string LocalSocialLogin::AccessToken() const { return Field(Read(sessionFile), "token"); }

bool LocalSocialLogin::IsLoggedIn() const {
  const std::string token = AccessToken();
  // A stored token is not enough: it must still lead to an account in the shared file.
  return !token.empty() && UserOf(token).has_value();
}

std::optional<Authentication::User> LocalSocialLogin::UserOf(const std::string& accessToken) const {
  const base::Json all = Read(accountsFile);
  const auto tokens = all.find("tokens");
  if (accessToken.empty() || tokens == all.end() || !tokens->is_object()) return std::nullopt;
  const std::string id = Field(*tokens, accessToken.c_str());
  for (auto& account : Accounts()) {
    // A token that is not in the list gives an empty id, which must not match anything.
    if (!id.empty() && account.userId == id) return account;
  }
  return std::nullopt;
}

}  // namespace platform
