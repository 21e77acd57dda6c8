/*
 * Puts a random UUID in the folder's name, so that tests running at once don't share one.
 */
#include "support/temporary_folder.h"

#include "base/random.h"

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / ("football-" + base::Random::FromEntropy().Uuid())) {
  std::filesystem::create_directories(path);
}

TemporaryFolder::~TemporaryFolder() {
  // Given an error code, remove_all reports a failed removal without throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
