#include "server/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {

Database::Database(const base::Path& folder)
    : name(folder.empty() ? ":memory:" : (folder / "players.sqlite").native()) {
  std::error_code reportedByOpening;
  std::filesystem::create_directories(folder, reportedByOpening);

  sqlite3* opened = nullptr;
  const int status = sqlite3_open(name.c_str(), &opened);
  connection.reset(opened);
  if (status != SQLITE_OK) Fail();

  // A second server would take our running matches for unfinished ones and refund their stakes.
  Select("PRAGMA locking_mode = EXCLUSIVE");
  // A commit then survives the death of the process without waiting for the disk. A power cut may lose the
  // last ones, but never damages the file.
  Select("PRAGMA journal_mode = WAL");
  Select("PRAGMA synchronous = NORMAL");
}

std::vector<std::string> Database::Select(const char* sql, Arguments arguments) {
  sqlite3_stmt* const statement = Prepared(sql);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);

  int position = 0;
  for (const auto& argument : arguments) {
    const auto* const text = std::get_if<std::string_view>(&argument);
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
  if (!InTransaction()) Select("BEGIN IMMEDIATE");
  Select(sql, arguments);
}

void Database::Commit() {
  if (InTransaction()) Select("COMMIT");
}

void Database::Rollback() noexcept {
  if (InTransaction()) sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
  auto& statement = statements[sql];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    statement.reset(prepared);
  }
  return statement.get();
}

bool Database::InTransaction() const { return !sqlite3_get_autocommit(connection.get()); }

void Database::Fail() const {
  const bool taken = sqlite3_errcode(connection.get()) == SQLITE_BUSY;
  throw StorageError(fmt::format("Cannot use {}: {}", name,
                                 taken ? "another server is using it" : sqlite3_errmsg(connection.get())));
}

void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace server
