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

  // What becomes of a file that cannot be read, or that has lost all it held.
  enum class Damage {
    // The constructor throws, and the file is left as it is for its owner to look at.
    Refuse,
    // The file is set aside, and the copy of the last good one takes its place, or else an empty one.
    SetAside,
  };

  // Keeps `folder` to itself while it lives. With no folder the database is in memory.
  explicit Database(const base::Path& folder, Damage damage = Damage::Refuse);
  // With Damage::SetAside, also keeps a copy of what was committed.
  ~Database();

  // `sql` is a literal, prepared once, with a ? for each argument. Select gives the first column of each row.
  std::vector<std::string> Select(const char* sql, Arguments arguments = {});
  void Write(const char* sql, Arguments arguments = {});

  void Commit();
  void Rollback() noexcept;
  // With Damage::SetAside, stores what was committed beside the file, for a start that finds the file
  // damaged; unless nothing was committed since the last copy. A failure is logged, and loses nothing.
  void KeepCopy() noexcept;

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Open();
  // Why the file is not fit to serve from, or nothing when it is.
  std::string FindDamage();
  void SetAsideAndRestore(const std::string& damage);
  // Replaces the copy in one step.
  void WriteCopy();

  sqlite3_stmt* Prepared(const char* sql);
  bool InTransaction() const;
  [[noreturn]] void Fail() const;

  std::string name;
  base::Path copy;
  bool changedSinceCopy = true;
  std::unique_ptr<sqlite3, Release> connection;
  std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

}  // namespace server
