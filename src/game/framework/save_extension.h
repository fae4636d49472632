#pragma once

#include <string>

#include "engine/storage/serializer.h"
#include "game/prelude.h"

namespace Tolvane::SaveExtension {

template <class T>
void Save(const T& value, const std::string& key, TextForm form = TextForm::Binary) {
  App().preferences.SetString(key, Serialize(value, form));
}

/// Text that cannot be read is kept aside under another key, with an error, and reads as missing.
template <class T>
T Load(const std::string& key, T defaultValue, TextForm form = TextForm::Binary) {
  Preferences& preferences = App().preferences;
  try {
    if (preferences.Has(key)) return Deserialize<T>(preferences.GetString(key), form);
  } catch (const DataError& error) {
    preferences.KeepAside(key, error.what());
  }
  return defaultValue;
}

}  // namespace Tolvane::SaveExtension
