#include "engine/storage/preferences.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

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

bool MoveAside(const fs::path& file) {
  std::error_code error;
  const fs::path aside =
      AsideName(file.string(), [&](const std::string& name) { return fs::exists(name, error); });
  fs::rename(file, aside, error);
  if (error) {
    Log::Error("{} cannot be read, nor moved aside: {}", file.string(), error.message());
  } else {
    Log::Error("{} cannot be read; it is kept as {}", file.string(), aside.string());
  }
  return !error;
}

void WriteAndSync(const fs::path& path, const std::string& text) {
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
      std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace

Preferences::Preferences(fs::path path) : file(std::move(path)) {
  std::error_code error;
  if (!fs::exists(file, error) || ReadFile()) return;
  values.clear();
  fileIsUnreadable = !MoveAside(file);
}

bool Preferences::ReadFile() {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  const auto json = nlohmann::json::parse(text.view(), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value == value.get<int>()) {
      values[key] = value.get<int>();
    } else {
      return false;
    }
  }
  return true;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = values.find(key);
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
  const Preferences before = *this;
  holdingWrites = true;
  try {
    change();
  } catch (...) {
    *this = before;
    throw;
  }
  holdingWrites = false;
  if (!fileIsCurrent) WriteFile();
}

void Preferences::Set(const std::string& key, Value value) {
  if (fileIsCurrent && Has(key) && values.at(key) == value) return;
  values[key] = std::move(value);
  WriteFile();
}

void Preferences::WriteFile() {
  if (file.empty()) return;
  fileIsCurrent = false;
  if (holdingWrites) return;
  if (fileIsUnreadable) fileIsUnreadable = !MoveAside(file);
  if (fileIsUnreadable) return;

  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
  const fs::path temporary = file.string() + ".new";
  try {
    fs::create_directories(file.parent_path());
    WriteAndSync(temporary, json.dump(2) + "\n");
    fs::rename(temporary, file);
    fileIsCurrent = true;
  } catch (const std::system_error& error) {
    Log::Error("{} could not be written: {}", file.string(), error.code().message());
  }
}

}  // namespace Engine
