/*
 * Keeps settings in a map in memory and mirrors them in a JSON file. The constructor reads the
 * file once; after that, reads use the map alone, and a change goes into the map first and then
 * through WriteFile(), which writes the whole map anew. Two flags steer that: `fileIsCurrent` is
 * false while the file lacks a change, and `holdingWrites` puts the writing off until
 * AllOrNothing() ends. What cannot be understood is renamed rather than dropped, be it the file or
 * a single value.
 */
#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// `name` with the first suffix for which `isTaken` is false.
std::string AsideName(const std::string& name, auto isTaken) {
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.unreadable-{}", name, number);
    if (!isTaken(aside)) return aside;
  }
}

bool MoveAside(const fs::path& file, const std::string& reason) {
  std::error_code error;
  const fs::path aside =
      AsideName(file.string(), [&](const std::string& name) { return fs::exists(name, error); });
  // Overwrites what the checks above left in `error`, so only the rename decides the outcome.
  fs::rename(file, aside, error);
  if (error) {
    Log::Error("{} cannot be read ({}), nor moved aside: {}", file.string(), reason, error.message());
  } else {
    Log::Error("{} cannot be read ({}); it is kept as {}", file.string(), reason, aside.string());
  }
  return !error;
}

/// Closes a file descriptor when it goes out of scope.
struct Descriptor {
  ~Descriptor() {
    if (value >= 0) close(value);
  }
  int value;
};

[[noreturn]] void FailOn(const fs::path& file, int error) {
  throw std::system_error(error, std::generic_category(), file.string() + " cannot be read");
}

/// Nothing when there is no file. Anything but a regular file that can be read is not the store's to judge,
/// nor to move aside: a pipe might never end, and a device might not either.
std::optional<std::string> ReadText(const fs::path& file) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer before its kind could be checked.
  const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (descriptor.value < 0 && errno == ENOENT) return std::nullopt;
  struct stat status {};
  if (descriptor.value < 0 || fstat(descriptor.value, &status) != 0) FailOn(file, errno);
  if (!S_ISREG(status.st_mode)) {
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a pipe"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                                                  : "a device";
    throw std::runtime_error(fmt::format("{} cannot be read: it is {}, not a file", file.string(), kind));
  }
  std::string text;
  char buffer[1 << 16];
  for (ssize_t count; (count = read(descriptor.value, buffer, sizeof buffer)) != 0;) {
    // A read broken off by a signal gives -1 with EINTR; it neither throws nor appends, and the
    // loop tries again.
    if (count < 0 && errno != EINTR) FailOn(file, errno);
    if (count > 0) text.append(buffer, static_cast<size_t>(count));
  }
  return text;
}

/// Empty when `value` is of a kind that the store holds.
std::string_view WrongKind(const nlohmann::json& value) {
  // get<int>() cuts a number to its low bits, so a changed value shows that it does not fit:
  // 3000000000 comes back as -1294967296.
  if (value.is_string() || (value.is_number_integer() && value == value.get<int>())) return {};
  if (value.is_number_integer()) return "a number out of range";
  if (value.is_number()) return "a fraction";
  if (value.is_object()) return "an object";
  if (value.is_array()) return "a list";
  if (value.is_boolean()) return "true or false";
  return "null";
}

void WriteAndSync(const fs::path& path, const std::string& text) {
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(path.c_str(), "wb"), std::fclose);
  // fflush() hands the stdio buffer to the system and fsync() sends it on to the disk, so the
  // order matters.
  if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
      std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
}

/// Makes a rename in `folder` last through a power cut.
void SyncFolder(const fs::path& folder) {
  const Descriptor descriptor{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (descriptor.value < 0 || fsync(descriptor.value) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace

Preferences::Preferences(fs::path path) : file(std::move(path)) {
  const std::optional<std::string> text = ReadText(file);
  if (!text) return;
  const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    fileProblem = json.is_discarded() ? "it is not JSON" : "it is not a JSON object";
    // If the file cannot be moved, `fileProblem` stays set, and WriteFile() tries the move again
    // before it would replace the file.
    if (MoveAside(file, fileProblem)) fileProblem.clear();
    return;
  }
  // A value of a kind the store does not hold is kept, as text, under a key of its own, like a saved game
  // that its owner cannot read; the rest of the file is sound.
  std::vector<std::pair<std::string, std::string_view>> wrongKinds;
  for (const auto& [key, value] : json.items()) {
    const std::string_view wrong = WrongKind(value);
    if (!wrong.empty()) {
      values[key] = value.dump();
      wrongKinds.emplace_back(key, wrong);
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      values[key] = value.get<int>();
    }
  }
  // Waits until every value is loaded: KeepAside() writes the file, which would lose those not yet
  // read, and it needs all the keys to find a free one.
  for (const auto& [key, wrong] : wrongKinds) KeepAside(key, fmt::format("it holds {}", wrong));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = values.find(key);
  // A text is not converted, so "12" gives the fallback.
  return found != values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second)
                                                                             : fallback;
}

std::string Preferences::GetString(const std::string& key) const {
  if (!Has(key)) return {};
  return std::visit([](const auto& value) { return fmt::to_string(value); }, values.at(key));
}

void Preferences::KeepAside(const std::string& key, const std::string& reason) {
  auto entry = values.extract(key);
  if (!entry) return;
  entry.key() = AsideName(key, [this](const std::string& name) { return Has(name); });
  Log::Error("\"{}\" cannot be read ({}); it is kept as \"{}\"", key, reason, entry.key());
  values.insert(std::move(entry));
  WriteFile();
}

void Preferences::AllOrNothing(const std::function<void()>& change) {
  // Copied before the hold is set, so that restoring it in the handler lifts the hold as well as
  // undoing the values.
  const Preferences before = *this;
  holdingWrites = true;
  try {
    change();
  } catch (...) {
    *this = before;
    throw;
  }
  holdingWrites = false;
  // Writes nothing if no change was made, unless an earlier write failed.
  if (!fileIsCurrent) WriteFile();
}

void Preferences::Set(const std::string& key, Value value) {
  // An equal value is skipped only while the file is current; after a failed write, setting it
  // again tries once more.
  if (fileIsCurrent && Has(key) && values.at(key) == value) return;
  values[key] = std::move(value);
  WriteFile();
}

void Preferences::WriteFile() {
  if (file.empty()) return;
  // Becomes true again only after the last step below, so held, blocked and failed writes are all
  // still owed.
  fileIsCurrent = false;
  if (holdingWrites) return;
  if (!fileProblem.empty() && MoveAside(file, fileProblem)) fileProblem.clear();
  if (!fileProblem.empty()) return;

  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
  // In the same folder, since a rename replaces the old file in one step only within one file
  // system.
  const fs::path temporary = file.string() + ".new";
  try {
    fs::create_directories(file.parent_path());
    // Synced before the rename; otherwise a power cut could leave the file's name on unfinished
    // data.
    WriteAndSync(temporary, json.dump(2) + "\n");
    fs::rename(temporary, file);
    SyncFolder(file.parent_path());
    fileIsCurrent = true;
  } catch (const std::system_error& error) {
    Log::Error("{} could not be written: {}", file.string(), error.code().message());
  }
}

}  // namespace Engine
