#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// Whole numbers and texts by key, kept from one run to the next.
///
/// Each change is written at once, to a temporary file that is synced and renamed, so that a kill or a power
/// cut leaves the old file or the new one. A failed write is logged, and the next change tries again.
class Preferences {
 public:
  /// Kept in memory only.
  Preferences() = default;
  /// A file that is not a JSON object of keys is renamed aside with an error, and the store starts empty; a
  /// value of another kind is kept aside as its text, as `KeepAside` does. Throws if the file is there but
  /// cannot be read, or is not a regular file: that is for the player to mend, and nothing is moved.
  explicit Preferences(std::filesystem::path file);

  bool Has(const std::string& key) const { return values.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  /// Empty for a missing key; a number reads as its digits.
  std::string GetString(const std::string& key) const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

  /// Moves a value that its owner cannot read to a free key, and logs an error with `reason`.
  void KeepAside(const std::string& key, const std::string& reason);

  /// Runs `change` and writes the file once, afterwards. If `change` throws, the store is left as it was.
  void AllOrNothing(const std::function<void()>& change);

 private:
  using Value = std::variant<int, std::string>;

  void Set(const std::string& key, Value value);
  void WriteFile();

  std::filesystem::path file;
  std::map<std::string, Value> values;
  bool fileIsCurrent = true;
  bool holdingWrites = false;
  /// Why an unreadable file that could not be moved aside, and still stands in the way, was unreadable.
  std::string fileProblem;
};

}  // namespace Engine
