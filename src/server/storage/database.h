#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// The storage cannot be opened, read or written.
class StorageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One SQLite database. Writes gather in a transaction until Commit, so a busy server pays for one commit a
// tick and not for one a request. Every failure throws StorageError.
class Database {
 public:
  using Arguments = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

  // Keeps `folder` to itself while it lives. With no folder the database is in memory.
  explicit Database(const base::Path& folder);

  // `sql` is a literal, prepared once, with a ? for each argument. Select gives the first column of each row.
  std::vector<std::string> Select(const char* sql, Arguments arguments = {});
  void Write(const char* sql, Arguments arguments = {});

  void Commit();
  void Rollback() noexcept;

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(const char* sql);
  bool InTransaction() const;
  [[noreturn]] void Fail() const;

  std::string name;
  std::unique_ptr<sqlite3, Release> connection;
  std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

}  // namespace server
