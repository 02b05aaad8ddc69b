#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/persistence/EnumIntSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/ILocalStorage.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "External/Services/Utils/Runtime/persistence/LambdaStringSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StoredValue.hpp"
#include "External/Services/Utils/Runtime/persistence/StringDictSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringSetSerializer.hpp"
#include "support/DateTime.hpp"
#include "support/Dictionary.hpp"
#include "support/HashSet.hpp"

// The stored values over the engine's preferences store, one factory per kind of value; each call
// makes a new stored value. The stored forms are the system's preference format. Every write through
// a stored value saves the whole store at the end of its frame, one save for all the writes of a frame
// (also what other code wrote without saving); writing the value Get already gives does nothing.
namespace Quillon::Services::Utils::PrefVal {

// The storages of the three slots, shared by every stored value of that slot: a key test, a read of
// the slot (a key held in another slot reads as the slot's zero value), and a write followed by a
// save of the store at the end of the frame. Used by the factories only.
class PrefStorageInt final : public ILocalStorage<int32_t> {
 public:
  static const std::shared_ptr<PrefStorageInt> instance;
  void Set(std::string_view key, const int32_t& a) override;
  Functional::Option<int32_t> Get(std::string_view key) override;
};
class PrefStorageFloat final : public ILocalStorage<float> {
 public:
  static const std::shared_ptr<PrefStorageFloat> instance;
  void Set(std::string_view key, const float& a) override;
  Functional::Option<float> Get(std::string_view key) override;
};
class PrefStorageString final : public ILocalStorage<std::string> {
 public:
  static const std::shared_ptr<PrefStorageString> instance;
  void Set(std::string_view key, const std::string& a) override;
  Functional::Option<std::string> Get(std::string_view key) override;
};

inline const std::shared_ptr<PrefStorageInt> PrefStorageInt::instance = std::make_shared<PrefStorageInt>();
inline const std::shared_ptr<PrefStorageFloat> PrefStorageFloat::instance = std::make_shared<PrefStorageFloat>();
inline const std::shared_ptr<PrefStorageString> PrefStorageString::instance = std::make_shared<PrefStorageString>();

std::shared_ptr<IStoredValue<int32_t>> Int(std::string key, int32_t defaultValue);
// Stored with bit 31 inverted.
std::shared_ptr<IStoredValue<uint32_t>> UInt(std::string key, uint32_t defaultValue);
std::shared_ptr<IStoredValue<float>> Float(std::string key, float defaultValue);
// 1 or 0; any other stored integer is logged and reads as the default.
std::shared_ptr<IStoredValue<bool>> Bool(std::string key, bool defaultValue);
std::shared_ptr<IStoredValue<std::string>> String(std::string key, std::string defaultValue);
// Elements joined by U+30AA; empty elements vanish on reading.
std::shared_ptr<IStoredValue<std::shared_ptr<const std::vector<std::string>>>> StringArray(
    std::string key, std::shared_ptr<const std::vector<std::string>> defaultValue);
std::shared_ptr<IStoredValue<std::shared_ptr<const Support::HashSet<std::string>>>> StringSet(
    std::string key, std::shared_ptr<const Support::HashSet<std::string>> defaultValue);
// The tick count in decimal digits; reads back with unspecified kind.
std::shared_ptr<IStoredValue<Support::DateTime>> DateTime(std::string key, Support::DateTime defaultValue);

// The member's integer; an integer that names no member reads as that value.
template <class E>
std::shared_ptr<IStoredValue<E>> Enum(std::string key, E defaultValue) {
  return std::make_shared<StoredValue<E, int32_t>>(std::move(key), defaultValue, EnumIntSerializer<E>::instance,
                                                   PrefStorageInt::instance);
}

// toString(value) in the text slot; a text that fromString gives None for is logged and reads as
// the default.
template <class A>
std::shared_ptr<IStoredValue<A>> CustomStringWithFail(std::string key, A defaultValue,
                                                      std::function<std::string(const A&)> toString,
                                                      std::function<Functional::Option<A>(const std::string&)> fromString) {
  return std::make_shared<StoredValue<A, std::string>>(
      std::move(key), std::move(defaultValue),
      std::make_shared<const LambdaStringSerializer<A>>(std::move(fromString), std::move(toString)),
      PrefStorageString::instance);
}

// Entries of key text, U+30AB and value text joined by U+30AA; one bad entry makes the whole text
// read as the default (logged).
template <class K, class V>
std::shared_ptr<IStoredValue<std::shared_ptr<const Support::Dictionary<K, V>>>> Dict(
    std::string key, std::shared_ptr<const ISerializer<K, std::string>> keySerializer,
    std::shared_ptr<const ISerializer<V, std::string>> valueSerializer,
    std::shared_ptr<const Support::Dictionary<K, V>> defaultValue) {
  return std::make_shared<StoredValue<std::shared_ptr<const Support::Dictionary<K, V>>, std::string>>(
      std::move(key), std::move(defaultValue),
      std::make_shared<const StringDictSerializer<K, V>>(std::move(keySerializer), std::move(valueSerializer)),
      PrefStorageString::instance);
}

namespace detail {
// The texts of the elements, equal texts once, as a string set's stored form.
template <class A>
std::string WriteCustomSet(const std::shared_ptr<const Support::HashSet<A>>& value,
                           const std::function<std::string(const A&)>& toString) {
  auto texts = std::make_shared<Support::HashSet<std::string>>();
  for (const A& element : *Support::NotNull(value)) texts->Add(toString(element));
  return StringSetSerializer::instance->Write(texts);
}
void LogSkippedSetText(std::string_view key, std::string_view text);
}  // namespace detail

// The element texts of toString, equal texts once, as a string set; reading maps every text
// through fromString and always parses.
template <class A>
std::shared_ptr<IStoredValue<std::shared_ptr<const Support::HashSet<A>>>> CustomStringSet(
    std::string key, std::shared_ptr<const Support::HashSet<A>> defaultValue,
    std::function<std::string(const A&)> toString, std::function<A(const std::string&)> fromString) {
  using Set = std::shared_ptr<const Support::HashSet<A>>;
  auto read = [fromString = std::move(fromString)](const std::string& text) {
    Support::HashSet<A> set;
    const auto texts = StringSetSerializer::instance->Read(text).unsafeGet();
    for (const std::string& element : *texts) set.Add(fromString(element));
    return Functional::Option<Set>::Some(std::make_shared<const Support::HashSet<A>>(std::move(set)));
  };
  auto write = [toString = std::move(toString)](const Set& value) { return detail::WriteCustomSet(value, toString); };
  return std::make_shared<StoredValue<Set, std::string>>(
      std::move(key), std::move(defaultValue), std::make_shared<const LambdaStringSerializer<Set>>(read, write),
      PrefStorageString::instance);
}

// As CustomStringSet, but a text that fromString gives None for is logged ("Error parsing string
// set value: key=K, str=S. Skipping it.") and left out, on every read.
template <class A>
std::shared_ptr<IStoredValue<std::shared_ptr<const Support::HashSet<A>>>> CustomStringSetWithFail(
    std::string key, std::shared_ptr<const Support::HashSet<A>> defaultValue,
    std::function<std::string(const A&)> toString,
    std::function<Functional::Option<A>(const std::string&)> fromString) {
  using Set = std::shared_ptr<const Support::HashSet<A>>;
  auto read = [key, fromString = std::move(fromString)](const std::string& text) {
    Support::HashSet<A> set;
    const auto texts = StringSetSerializer::instance->Read(text).unsafeGet();
    for (const std::string& element : *texts) {
      Functional::Option<A> parsed = fromString(element);
      if (parsed.isSome())
        set.Add(parsed.unsafeGet());
      else
        detail::LogSkippedSetText(key, element);
    }
    return Functional::Option<Set>::Some(std::make_shared<const Support::HashSet<A>>(std::move(set)));
  };
  auto write = [toString = std::move(toString)](const Set& value) { return detail::WriteCustomSet(value, toString); };
  return std::make_shared<StoredValue<Set, std::string>>(
      std::move(key), std::move(defaultValue), std::make_shared<const LambdaStringSerializer<Set>>(read, write),
      PrefStorageString::instance);
}

}  // namespace Quillon::Services::Utils::PrefVal
