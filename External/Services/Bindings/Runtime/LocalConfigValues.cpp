/*
 * Turns parsed defaults into a keyed table of typed values and reads them back by kind. Create
 * stores just the field that an entry's kind selects; Get and GetUnsafe then look for an exact
 * kind and differ in how they report a miss, as None or as an exception.
 */
#include "External/Services/Bindings/Runtime/LocalConfigValues.hpp"

#include <variant>

#include "External/Services/Bindings/Runtime/RemoteConfigValueType.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

namespace {

LocalConfigValues::Value ValueOf(const RemoteConfigKeyAndValue& entry) {
  switch (static_cast<RemoteConfigValueType>(entry.Type)) {
    case RemoteConfigValueType::String: return entry.StringValue.value_or("");
    case RemoteConfigValueType::Long: return entry.LongValue;
    case RemoteConfigValueType::Bool: return entry.BoolValue;
  }
  // The cast accepts any integer, so a kind without a case leaves the switch and ends here.
  throw Support::ArgumentOutOfRangeException();
}

}  // namespace

std::shared_ptr<LocalConfigValues> LocalConfigValues::Create(const RemoteConfigData& configData) {
  auto values = std::make_shared<Values>();
  for (const RemoteConfigKeyAndValue& entry : configData.m_Data) {
    Value value = ValueOf(entry);
    // The kind is checked before the key, so an entry with both faults reports the kind.
    if (!entry.Key) throw Support::ArgumentNullException("key");
    // Add refuses a key already present, so a duplicate fails the whole table instead of replacing
    // the earlier value.
    values->Add(*entry.Key, std::move(value));
  }
  return std::make_shared<LocalConfigValues>(std::move(values));
}

std::shared_ptr<LocalConfigValues> LocalConfigValues::LoadDefaultConfig() {
  return Create(RemoteConfigData::LoadDefaultConfig());
}

template <class T>
Functional::Option<T> LocalConfigValues::Get(const std::string& key) const {
  Value value;
  if (!values_->TryGetValue(key, value)) return Functional::Option<T>::None;
  // No conversion takes place: a key holding the integer 1 gives None when read as bool.
  const T* typed = std::get_if<T>(&value);
  return typed ? Functional::Option<T>::Some(*typed) : Functional::Option<T>::None;
}

template <class T>
T LocalConfigValues::GetUnsafe(const std::string& key) const {
  const Value& value = (*values_)[key];
  const T* typed = std::get_if<T>(&value);
  if (!typed) throw Support::InvalidCastException();
  return *typed;
}

template Functional::Option<std::string> LocalConfigValues::Get<std::string>(const std::string&) const;
template Functional::Option<bool> LocalConfigValues::Get<bool>(const std::string&) const;
template Functional::Option<int64_t> LocalConfigValues::Get<int64_t>(const std::string&) const;
template std::string LocalConfigValues::GetUnsafe<std::string>(const std::string&) const;
template bool LocalConfigValues::GetUnsafe<bool>(const std::string&) const;
template int64_t LocalConfigValues::GetUnsafe<int64_t>(const std::string&) const;

}  // namespace Quillon::Services::Bindings::RemoteConfig
