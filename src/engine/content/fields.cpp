/*
 * Reads, writes and calls the members that a class lists in its Describe(). Each job passes its
 * own kind of Members to that list: ForEachField() visits the fields for records, and CallByName()
 * looks at the methods. The rest turns single values, such as enumeration members, whole-number
 * keys and colours, from text into their types, and fails at the reader's place when they do not
 * fit.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

template <class Visit>
void ForEachField(const Detail::Description& describe, Visit visit) {
  // Overrides Field() alone, so methods and functions in the list fall through to the empty
  // defaults of Members.
  struct Walk final : Members {
    explicit Walk(Visit& visit) : visit(visit) {}
    void Field(std::string_view name, void* field, const FieldType& type) override {
      visit(name, field, type);
    }
    Visit& visit;
  } walk(visit);
  describe(walk);
}

void RejectUnknownField(const Reader& reader, const Detail::Description& describe) {
  std::vector<std::string_view> known;
  ForEachField(describe, [&](std::string_view name, void*, const FieldType&) { known.push_back(name); });
  for (size_t i = 0; i < reader.MemberCount(); ++i) {
    if (std::ranges::find(known, reader.Key(i)) != known.end()) continue;
    reader.Value(i).Fail(fmt::format("unknown field; expected one of: {}", fmt::join(known, ", ")));
  }
}

[[noreturn]] void RejectMember(const Reader& place, std::span<const std::string_view> names) {
  std::vector<std::string_view> members(names.begin(), names.end());
  std::erase(members, "");
  place.Expected(fmt::format("one of: {}", fmt::join(members, ", ")));
}

}  // namespace

void Detail::ReadRecord(const Reader& reader, const Description& describe) {
  const size_t given = reader.MemberCount();
  size_t used = 0;
  ForEachField(describe, [&](std::string_view name, void* field, const FieldType& type) {
    // A field that is not given is skipped and keeps its value.
    if (const auto value = reader.Find(name)) {
      type.read(*value, field);
      ++used;
    }
  });
  // Counting spares the search for unknown names as long as all is well: with 3 members given and
  // 2 used, one must be unknown. Outside content, extra members are ignored.
  if (used != given && reader.IsContent()) RejectUnknownField(reader, describe);
}

void Detail::WriteRecord(const Writer& writer, const Description& describe) {
  ForEachField(describe, [&](std::string_view name, void* field, const FieldType& type) {
    type.write(writer.Member(name), field);
  });
}

int Detail::ReadEnum(const Reader& reader, std::span<const std::string_view> names) {
  if (reader.IsText()) return ParseEnum(reader, reader.Text(), names);
  // Anything but a number becomes -1, which the next check rejects along with numbers out of
  // range. An empty name marks a gap: with the names A, "" and C, 2 is accepted and 1 is not.
  const int value = reader.IsNumber() ? reader.Int() : -1;
  if (value < 0 || value >= std::ssize(names) || names[value].empty()) RejectMember(reader, names);
  return value;
}

int Detail::ParseEnum(const Reader& place, std::string_view name, std::span<const std::string_view> names) {
  const auto member = std::ranges::find(names, name);
  // Without the test for an empty name, "" would match a gap in the numbering.
  if (name.empty() || member == names.end()) RejectMember(place, names);
  return static_cast<int>(member - names.begin());
}

int Detail::ParseInt(const Reader& place, std::string_view digits) {
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  // The digits must be used up, so "12a" fails, as do an empty key and a number too large for an
  // int. "-5" passes.
  if (result.ec != std::errc() || result.ptr != end) place.Expected("a whole number as the key");
  return value;
}

void Read(const Reader& reader, Color& value) {
  const std::string& text = reader.Text();
  const bool hasAlpha = text.size() == 9;
  const char* end = text.data() + text.size();
  uint32_t rgba = 0;
  // The length is checked before text[0] is read. At most 8 hex digits follow, which always fit
  // into 32 bits, so only the end of parsing needs a check.
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    reader.Expected("a colour, #rrggbb or #rrggbbaa");
  }
  // Adds full alpha: "#ff8000" becomes 0xff8000ff, which gives red 1, green 128/255, blue 0 and
  // alpha 1.
  if (!hasAlpha) rgba = rgba << 8 | 0xff;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

bool CallByName(Described& target, std::string_view name) {
  struct Caller final : Members {
    void Method(std::string_view method, const std::function<void()>& call) override {
      // Only the first method listed under the name runs. The walk goes on after the call, so the
      // method must leave the target alive.
      if (method == wanted && !std::exchange(called, true)) call();
    }
    std::string_view wanted;
    bool called = false;
  } caller;
  caller.wanted = name;
  target.Describe(caller);
  return caller.called;
}

}  // namespace Engine
