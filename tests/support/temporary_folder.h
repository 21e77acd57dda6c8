#pragma once

#include "base/files.h"

// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const base::Path& Path() const { return path; }

 private:
  base::Path path;
};

// A file of tests/fixtures.
inline base::Path Fixture(std::string_view name) { return base::ProgramFolder() / "fixtures" / name; }
