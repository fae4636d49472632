#include "engine/storage/serializer.h"

#include <nlohmann/json.hpp>

#include "engine/storage/base64.h"

namespace Engine {
namespace {

constexpr int kMaxDepth = 32;

/// Builds the tree, but gives up on nesting that would overflow the stack and on sizes that the text cannot
/// hold.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  BoundedBuilder(Json& root, size_t inputSize) : json_sax_dom_parser(root), inputSize(inputSize) {}

  bool start_object(size_t size) { return Enter(size) && json_sax_dom_parser::start_object(size); }
  bool start_array(size_t size) { return Enter(size) && json_sax_dom_parser::start_array(size); }
  bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
  bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

 private:
  bool Enter(size_t size) { return ++depth <= kMaxDepth && (size <= inputSize || size == SIZE_MAX); }
  bool Leave() { return depth-- > 0; }

  size_t inputSize;
  int depth = 0;
};

/// The library reads a text or byte string that comes in pieces by recursion, which the builder never hears
/// of: each of a run of these bytes opens one more level. What Serialize() writes has no such run.
bool HasEndlessString(std::string_view bytes) {
  int run = 0;
  for (const char byte : bytes) {
    run = byte == 0x5f || byte == 0x7f ? run + 1 : 0;
    if (run > kMaxDepth) return true;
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
    if ((binary && HasEndlessString(*input)) || !Json::sax_parse(*input, &builder, format)) {
      throw DataError("too deep or too large");
    }
  } catch (const Json::exception& error) {
    throw DataError(error.what());
  }
  return {"stored data", std::move(root)};
}

}  // namespace Engine
