/*
 * Builds stored values by pairing a serializer, which converts a value to an integer, a float or a
 * text, with the storage object for that slot. A write passes from the serializer to the storage's
 * Set and on to the preferences; a read goes the other way through Get, where None marks an absent
 * key. The storages hold no state of their own, so all stored values of a slot can share one
 * instance.
 */
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/BoolSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/DateTimeSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/IdentitySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringArraySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/UIntSerializer.hpp"
#include "engine/preferences/Preferences.hpp"

namespace Quillon::Services::Utils::PrefVal {

namespace Preferences = Engine::Preferences;

void PrefStorageInt::Set(std::string_view key, const int32_t& a) {
  Preferences::SetInt(key, a);
  Preferences::SaveAtEndOfFrame();
}
Functional::Option<int32_t> PrefStorageInt::Get(std::string_view key) {
  // GetInt returns a bare integer, so without this test an absent key could not be told from a
  // stored number and the default would never apply.
  if (!Preferences::HasKey(key)) return Functional::None::_;
  return Functional::Option<int32_t>::Some(Preferences::GetInt(key));
}

void PrefStorageFloat::Set(std::string_view key, const float& a) {
  Preferences::SetFloat(key, a);
  Preferences::SaveAtEndOfFrame();
}
Functional::Option<float> PrefStorageFloat::Get(std::string_view key) {
  if (!Preferences::HasKey(key)) return Functional::None::_;
  return Functional::Option<float>::Some(Preferences::GetFloat(key));
}

void PrefStorageString::Set(std::string_view key, const std::string& a) {
  Preferences::SetString(key, a);
  Preferences::SaveAtEndOfFrame();
}
Functional::Option<std::string> PrefStorageString::Get(std::string_view key) {
  // Only absence gives None: a key that holds an empty text comes back as Some of that empty text.
  if (!Preferences::HasKey(key)) return Functional::None::_;
  return Functional::Option<std::string>::Some(Preferences::GetString(key));
}

std::shared_ptr<IStoredValue<int32_t>> Int(std::string key, int32_t defaultValue) {
  // Both type arguments are int32_t because the number is stored unchanged. IdentitySerializer is
  // made anew on each call, unlike the shared serializer instances used for the other kinds.
  return std::make_shared<StoredValue<int32_t, int32_t>>(
      std::move(key), defaultValue, std::make_shared<const IdentitySerializer<int32_t>>(), PrefStorageInt::instance);
}

std::shared_ptr<IStoredValue<uint32_t>> UInt(std::string key, uint32_t defaultValue) {
  // The integer slot is signed, and inverting bit 31 maps the whole unsigned range onto it in
  // ascending order: 0 is stored as -2147483648, 2147483648 as 0 and 4294967295 as 2147483647.
  // Reading such a key through Int therefore gives a different number.
  return std::make_shared<StoredValue<uint32_t, int32_t>>(std::move(key), defaultValue, UIntSerializer::instance,
                                                          PrefStorageInt::instance);
}

std::shared_ptr<IStoredValue<float>> Float(std::string key, float defaultValue) {
  return std::make_shared<StoredValue<float, float>>(
      std::move(key), defaultValue, std::make_shared<const IdentitySerializer<float>>(), PrefStorageFloat::instance);
}

std::shared_ptr<IStoredValue<bool>> Bool(std::string key, bool defaultValue) {
  // Shares the integer slot with Int, UInt and Enum, so one key must not serve two of these kinds:
  // a UInt of 5 would be found here as -2147483643, which is neither 1 nor 0.
  return std::make_shared<StoredValue<bool, int32_t>>(std::move(key), defaultValue, BoolSerializer::instance,
                                                      PrefStorageInt::instance);
}

std::shared_ptr<IStoredValue<std::string>> String(std::string key, std::string defaultValue) {
  return std::make_shared<StoredValue<std::string, std::string>>(
      std::move(key), std::move(defaultValue), std::make_shared<const IdentitySerializer<std::string>>(),
      PrefStorageString::instance);
}

std::shared_ptr<IStoredValue<std::shared_ptr<const std::vector<std::string>>>> StringArray(
    std::string key, std::shared_ptr<const std::vector<std::string>> defaultValue) {
  // The elements "a", "" and "b" are stored as a, two separators and b, and read back as the two
  // elements "a" and "b".
  return std::make_shared<StoredValue<std::shared_ptr<const std::vector<std::string>>, std::string>>(
      std::move(key), std::move(defaultValue), StringArraySerializer::instance, PrefStorageString::instance);
}

std::shared_ptr<IStoredValue<std::shared_ptr<const Support::HashSet<std::string>>>> StringSet(
    std::string key, std::shared_ptr<const Support::HashSet<std::string>> defaultValue) {
  // CustomStringSet and CustomStringSetWithFail write and read through this same
  // StringSetSerializer instance, so a change to its format also changes what they store.
  return std::make_shared<StoredValue<std::shared_ptr<const Support::HashSet<std::string>>, std::string>>(
      std::move(key), std::move(defaultValue), StringSetSerializer::instance, PrefStorageString::instance);
}

std::shared_ptr<IStoredValue<Support::DateTime>> DateTime(std::string key, Support::DateTime defaultValue) {
  // Kept as text because a tick count outgrows the 32-bit integer slot.
  return std::make_shared<StoredValue<Support::DateTime, std::string>>(
      std::move(key), defaultValue, DateTimeSerializer::instance, PrefStorageString::instance);
}

namespace detail {
// Runs once for each element that fromString refuses; it only logs, so the reading loop carries on
// with the remaining elements. Defining it here keeps Log.hpp out of the header whose templates
// call it.
void LogSkippedSetText(std::string_view key, std::string_view text) {
  ::Log::Error("Error parsing string set value: key=" + std::string(key) + ", str=" + std::string(text) +
               ". Skipping it.");
}
}  // namespace detail

}  // namespace Quillon::Services::Utils::PrefVal
