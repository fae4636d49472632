/*
 * Finds the content folders from the source folder set at build time, and makes uniquely named
 * temporary ones.
 */
#include "support/folders.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

fs::path ShippedContentFolder() { return fs::path(MINER_SOURCE_DIR) / "content"; }

fs::path TestContentFolder() { return fs::path(MINER_SOURCE_DIR) / "tests/content"; }

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "miner-XXXXXX";
  // mkdtemp writes the real name over the Xs, so `name` is the folder's path afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category());
  path = name;
}
