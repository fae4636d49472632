#pragma once

#include <filesystem>

/// The content that the game ships with.
std::filesystem::path ShippedContentFolder();
/// Fixtures. They may refer to shipped content.
std::filesystem::path TestContentFolder();

/// An empty folder that goes when this does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};
