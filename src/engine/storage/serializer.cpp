/*
 * Turns a record into JSON text or Base64 of CBOR, and parses such text under limits. Serialize()
 * lets a callback fill a tree and dumps it; Parse() undoes the Base64, refuses open lengths, and
 * feeds the rest to a builder that stops at too much nesting or too large a size.
 */
#include "engine/storage/serializer.h"

#include <nlohmann/json.hpp>

#include "engine/storage/base64.h"

namespace Engine {
namespace {

constexpr int kMaxDepth = 32;

/// Builds the tree, but gives up on nesting that would overflow the stack and on sizes beyond the text's.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  BoundedBuilder(Json& root, size_t inputSize) : json_sax_dom_parser(root), inputSize(inputSize) {}

  // The base's functions are not virtual: these hide them, so sax_parse() must be given this very
  // type.
  bool start_object(size_t size) { return Enter(size) && json_sax_dom_parser::start_object(size); }
  bool start_array(size_t size) { return Enter(size) && json_sax_dom_parser::start_array(size); }
  bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
  bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

 private:
  // SIZE_MAX stands for a size not known beforehand, as in JSON text. Otherwise each element takes
  // at least a byte, so a count above the input's size must be false.
  bool Enter(size_t size) { return ++depth <= kMaxDepth && (size <= inputSize || size == SIZE_MAX); }
  bool Leave() { return depth-- > 0; }

  size_t inputSize;
  int depth = 0;
};

/// Whether any CBOR item leaves its length open, which none that Serialize() writes does. The library reads
/// such a string by recursion, which the builder never hears of.
bool HasEndlessItem(std::string_view bytes) {
  constexpr int kByteString = 2, kText = 3, kFirstLongForm = 24, kOpenLength = 31;
  for (size_t at = 0; at < bytes.size();) {
    const auto head = static_cast<uint8_t>(bytes[at++]);
    const int kind = head >> 5, form = head & 0x1f;
    if (form == kOpenLength) return true;
    uint64_t length = form;
    // Forms 24 to 27 put the length in the next 1, 2, 4 or 8 bytes: the head 0x59 is a byte string
    // with 2 of them.
    if (form >= kFirstLongForm) {
      length = 0;
      for (int left = 1 << (form - kFirstLongForm); left > 0 && at < bytes.size(); --left) {
        length = length << 8 | static_cast<uint8_t>(bytes[at++]);
      }
    }
    // Skips the content, whose bytes are not heads, and stops at the end if the length claims
    // more.
    if (kind == kByteString || kind == kText) at += std::min<uint64_t>(length, bytes.size() - at);
  }
  return false;
}

}  // namespace

std::string Detail::Serialize(TextForm form, const std::function<void(const Writer&)>& write) {
  Json root;
  write(Writer(root));
  if (form == TextForm::Json) return root.dump();
  std::string bytes;
  Json::to_cbor(root, bytes);
  return EncodeBase64(bytes);
}

Document Detail::Parse(TextForm form, const std::string& text) {
  const bool binary = form == TextForm::Binary;
  const std::optional<std::string> input = binary ? DecodeBase64(text) : text;
  if (!input) throw DataError("expected Base64");
  auto root = std::make_shared<Json>();
  try {
    BoundedBuilder builder(*root, input->size());
    const auto format = binary ? Json::input_format_t::cbor : Json::input_format_t::json;
    // Bad syntax throws from the builder, so false means that a limit was met.
    if ((binary && HasEndlessItem(*input)) || !Json::sax_parse(*input, &builder, format)) {
      throw DataError("too deep or too large");
    }
  } catch (const Json::exception& error) {
    throw DataError(error.what());
  }
  return {"stored data", std::move(root)};
}

}  // namespace Engine
