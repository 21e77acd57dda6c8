/*
 * Runs one SQLite database through cached statements and, when damage is to be set aside, keeps a
 * spare copy beside it. The constructor opens the file, checks it, replaces it if it is damaged
 * and only then renews the copy, so a bad file does not overwrite a good spare. Writes open a
 * transaction when none is running and share it until Commit or Rollback. A commit sets
 * changedSinceCopy, which tells KeepCopy that there is something new to store. Statements belong
 * to the connection and are dropped before it is replaced.
 */
#include "server/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <optional>

#include "base/log.h"

namespace server {

namespace {

// Whether the file at `path` is a sound database, and how many tables it holds. Nothing when it is not.
std::optional<int> CountTables(const base::Path& path) {
  sqlite3* opened = nullptr;
  // The status is not looked at here: if opening fails, the queries below fail too and the result
  // stays empty. SQLite usually hands back a handle even then, and it has to be closed.
  sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(opened, sqlite3_close);
  std::optional<int> tables;
  const auto first = [](void* result, int, char** values, char**) {
    *static_cast<std::string*>(result) = values[0] ? values[0] : "";
    // Anything but zero would make sqlite3_exec stop and report an abort.
    return 0;
  };
  std::string check, count;
  if (sqlite3_exec(opened, "PRAGMA quick_check", first, &check, nullptr) == SQLITE_OK && check == "ok" &&
      sqlite3_exec(opened, "SELECT count(*) FROM sqlite_schema", first, &count, nullptr) == SQLITE_OK) {
    tables = std::stoi(count);
  }
  return tables;
}

// The first free name for a damaged file beside `file`: players.damaged-1.sqlite, then -2 and so on.
base::Path PlaceAside(const base::Path& file) {
  for (int number = 1;; ++number) {
    base::Path aside = file;
    aside.replace_filename(
        fmt::format("{}.damaged-{}{}", file.stem().native(), number, file.extension().native()));
    if (!std::filesystem::exists(aside)) return aside;
  }
}

}  // namespace

// An empty `copy` stands for having no spare, either in memory or with Damage::Refuse. KeepCopy
// and the destructor go by it as well.
Database::Database(const base::Path& folder, Damage damage)
    : name(folder.empty() ? ":memory:" : (folder / "players.sqlite").native()),
      copy(folder.empty() || damage == Damage::Refuse ? base::Path() : folder / "players.copy.sqlite") {
  std::error_code reportedByOpening;
  std::filesystem::create_directories(folder, reportedByOpening);
  if (copy.empty()) {
    Open();
    return;
  }

  std::string found;
  try {
    Open();
    found = FindDamage();
  } catch (const StorageError& error) {
    // A file that another server holds is sound, and not ours to touch.
    if (sqlite3_errcode(connection.get()) == SQLITE_BUSY) throw;
    found = error.what();
  }
  if (!found.empty()) SetAsideAndRestore(found);
  KeepCopy();
}

Database::~Database() {
  if (copy.empty() || !connection) return;
  // What was never committed must not reach the copy, and SQLite refuses to back up from a
  // connection that is in the middle of writing.
  Rollback();
  KeepCopy();
}

void Database::Open() {
  // sqlite3_close refuses a connection that still has unfinalized statements, so they go first.
  statements.clear();
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(name.c_str(), &opened);
  // Stored before the status is judged: Fail takes its message from this handle, and the
  // constructor asks it whether the file was busy.
  connection.reset(opened);
  if (status != SQLITE_OK) Fail();

  // A second server would take our running matches for unfinished ones and refund their stakes.
  Select("PRAGMA locking_mode = EXCLUSIVE");
  // A commit then survives the death of the process without waiting for the disk. A power cut may lose the
  // last ones, but never damages the file.
  Select("PRAGMA journal_mode = WAL");
  Select("PRAGMA synchronous = NORMAL");
}

std::string Database::FindDamage() {
  const auto check = Select("PRAGMA quick_check");
  if (check.empty() || check.front() != "ok") {
    return fmt::format("it fails its check: {}", check.empty() ? "no answer" : check.front());
  }
  // An emptied file reads as a new database, which would make new players of everyone in it.
  const bool isEmpty = Select("SELECT count(*) FROM sqlite_schema") == std::vector<std::string>{"0"};
  // A first start passes: with no copy to open, CountTables gives nothing, that counts as 0, and
  // an empty file is then no damage.
  if (isEmpty && CountTables(copy).value_or(0) > 0) return "it has lost everything that it held";
  return "";
}

void Database::SetAsideAndRestore(const std::string& damage) {
  // The file has to be closed before it is moved, or SQLite would go on using it under its new
  // name.
  statements.clear();
  connection.reset();
  const base::Path file = name;
  const base::Path aside = PlaceAside(file);
  std::error_code ignored;
  for (const char* part : {"", "-wal"}) {
    // The write-ahead log moves with its database. Left behind, it could be taken for the log of
    // the restored file. When there is none, the error is ignored.
    std::filesystem::rename(file.native() + part, aside.native() + part, ignored);
  }
  std::filesystem::remove(file.native() + "-shm", ignored);
  if (std::filesystem::exists(file)) Fail();

  // Only a copy that passes its check and holds at least one table is put back; otherwise Open
  // creates an empty database.
  const bool restored =
      CountTables(copy).value_or(0) > 0 &&
      std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing, ignored);
  base::log::Error("{} is damaged ({}): it is set aside as {}, and {}", name, damage,
                   aside.filename().native(),
                   restored ? "the copy of the last good one takes its place"
                            : "the players start afresh, since there is no good copy");
  Open();
}

void Database::KeepCopy() noexcept {
  // The flag starts out true, so the first call after a start writes a copy even if nothing was
  // committed. A failed copy leaves it set, and the next call tries again.
  if (copy.empty() || !changedSinceCopy) return;
  try {
    WriteCopy();
    changedSinceCopy = false;
  } catch (const std::exception& error) {
    base::log::Error("Cannot keep a copy of the players: {}", error.what());
  }
}

void Database::WriteCopy() {
  // The backup is built under another name and renamed over the old copy once complete, so a
  // failure halfway leaves the previous copy in place.
  const base::Path fresh = copy.native() + ".new";
  std::error_code ignored;
  std::filesystem::remove(fresh, ignored);
  std::string failure;
  {
    sqlite3* opened = nullptr;
    sqlite3_open(fresh.c_str(), &opened);
    // Closed at the end of this block, before the file is renamed or removed.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> target(opened, sqlite3_close);
    sqlite3_backup* const backup = sqlite3_backup_init(opened, "main", connection.get(), "main");
    // -1 copies all pages in one step. A backup that could not begin is null, and finishing null
    // reports success, hence the separate `copied`.
    const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // The source's header says WAL, and a copy that is only ever read is better off without.
    if (sqlite3_backup_finish(backup) != SQLITE_OK || !copied ||
        sqlite3_exec(opened, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      failure = sqlite3_errmsg(opened);
    }
  }
  if (failure.empty()) std::filesystem::rename(fresh, copy, ignored);
  if (failure.empty() && ignored) failure = ignored.message();
  if (failure.empty()) return;
  std::filesystem::remove(fresh, ignored);
  throw StorageError(fmt::format("Cannot copy {} to {}: {}", name, copy.native(), failure));
}

std::vector<std::string> Database::Select(const char* sql, Arguments arguments) {
  sqlite3_stmt* const statement = Prepared(sql);
  // Statements are reused, so each is reset on the way out, also when Fail throws. Otherwise it
  // could keep its read transaction open, and SQLite would refuse to bind to it again.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);

  int position = 0;
  for (const auto& argument : arguments) {
    const auto* const text = std::get_if<std::string_view>(&argument);
    // SQLITE_STATIC binds the text without copying it, so the caller's text must live until Select
    // returns.
    const int status = text ? sqlite3_bind_text64(statement, ++position, text->data(), text->size(),
                                                  SQLITE_STATIC, SQLITE_UTF8)
                            : sqlite3_bind_int64(statement, ++position, std::get<std::int64_t>(argument));
    if (status != SQLITE_OK) Fail();
  }

  std::vector<std::string> rows;
  for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (status != SQLITE_ROW) Fail();
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
  }
  return rows;
}

void Database::Write(const char* sql, Arguments arguments) {
  // IMMEDIATE takes the write lock at once. Three writes followed by Commit make one transaction:
  // the first begins it and the others join it.
  if (!InTransaction()) Select("BEGIN IMMEDIATE");
  Select(sql, arguments);
}

void Database::Commit() {
  // With nothing written, changedSinceCopy stays as it was, so an idle Commit does not cause a new
  // copy.
  if (!InTransaction()) return;
  Select("COMMIT");
  changedSinceCopy = true;
}

void Database::Rollback() noexcept {
  if (InTransaction()) sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
  // The key is only a view of `sql`, so the text must outlive the cache, as a literal does.
  auto& statement = statements[sql];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    statement.reset(prepared);
  }
  return statement.get();
}

// SQLite is asked rather than a flag kept here, since it can roll back by itself after some
// errors.
bool Database::InTransaction() const { return !sqlite3_get_autocommit(connection.get()); }

void Database::Fail() const {
  const bool taken = sqlite3_errcode(connection.get()) == SQLITE_BUSY;
  throw StorageError(fmt::format("Cannot use {}: {}", name,
                                 taken ? "another server is using it" : sqlite3_errmsg(connection.get())));
}

void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace server
