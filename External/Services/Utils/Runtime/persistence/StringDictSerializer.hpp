#pragma once
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/SeparatedText.hpp"
#include "support/Dictionary.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils {

// A read-only dictionary as entries of key text, U+30AB and value text, joined by U+30AA in the
// dictionary's iteration order. Reading drops empty entries; an entry that does not split into
// exactly two pieces, or whose key or value does not parse, makes the whole text not parse; a later
// equal key replaces an earlier one. Writing refuses (ArgumentException) a key or value text that
// holds U+30AA or U+30AB.
template <class K, class V>
class StringDictSerializer final : public ISerializer<std::shared_ptr<const Support::Dictionary<K, V>>, std::string> {
 public:
  static constexpr char16_t SEPARATOR = u'\u30AB';
  using Dict = Support::Dictionary<K, V>;

  StringDictSerializer(std::shared_ptr<const ISerializer<K, std::string>> keySerializer,
                       std::shared_ptr<const ISerializer<V, std::string>> valueSerializer)
      : keySerializer(Support::NotNull(std::move(keySerializer))),
        valueSerializer(Support::NotNull(std::move(valueSerializer))) {}

  Functional::Option<std::shared_ptr<const Dict>> Read(const std::string& value) const override {
    Dict dictionary;
    for (const std::string& entry : SeparatedText::Split(value, SeparatedText::elementSeparator, true)) {
      std::vector<std::string> parts = SeparatedText::Split(entry, SeparatedText::keyValueSeparator, false);
      if (parts.size() != 2) return Functional::None::_;
      Functional::Option<K> key = keySerializer->Read(parts[0]);
      Functional::Option<V> item = valueSerializer->Read(parts[1]);
      if (key.isNone() || item.isNone()) return Functional::None::_;
      dictionary.set_Item(key.unsafeGet(), item.unsafeGet());
    }
    return Functional::Option<std::shared_ptr<const Dict>>::Some(std::make_shared<const Dict>(std::move(dictionary)));
  }

  std::string Write(const std::shared_ptr<const Dict>& value) const override {
    std::vector<std::string> entries;
    for (const auto& [key, item] : *Support::NotNull(value)) {
      std::string keyText = keySerializer->Write(key);
      std::string itemText = valueSerializer->Write(item);
      SeparatedText::RefuseSeparators(keyText);
      SeparatedText::RefuseSeparators(itemText);
      entries.push_back(keyText + std::string(SeparatedText::keyValueSeparator) + itemText);
    }
    return SeparatedText::Join(entries, SeparatedText::elementSeparator);
  }

 private:
  const std::shared_ptr<const ISerializer<K, std::string>> keySerializer;
  const std::shared_ptr<const ISerializer<V, std::string>> valueSerializer;
};

}  // namespace Quillon::Services::Utils
