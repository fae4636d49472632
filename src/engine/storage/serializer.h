#pragma once

#include <functional>
#include <string>

#include "engine/content/fields.h"

// A described record as text for the preference store, and back. Reading throws a DataError for text that
// does not hold such a record; fields that it lacks keep their values, and unknown ones are passed over.
namespace Engine {

enum class TextForm {
  /// CBOR in Base64 (standard alphabet, padded, one line).
  Binary,
  Json
};

namespace Detail {
std::string Serialize(TextForm form, const std::function<void(const Writer&)>& write);
Document Parse(TextForm form, const std::string& text);
}  // namespace Detail

template <class T>
std::string Serialize(const T& record, TextForm form) {
  return Detail::Serialize(form, [&](const Writer& writer) { Write(writer, record); });
}

template <class T>
T Deserialize(const std::string& text, TextForm form) {
  const Document document = Detail::Parse(form, text);
  return ReadAs<T>(Reader(document));
}

}  // namespace Engine
