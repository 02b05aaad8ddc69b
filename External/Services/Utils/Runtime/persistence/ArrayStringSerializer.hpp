#pragma once
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/SeparatedText.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils {

// An immutable array as its element texts joined by U+30AA. Reading splits at every U+30AA, drops
// the empty pieces and the pieces the element serializer does not parse, and so always parses.
// Writing refuses (ArgumentException) an element text that holds U+30AA or U+30AB.
template <class E>
class ArrayStringSerializer : public ISerializer<std::shared_ptr<const std::vector<E>>, std::string> {
 public:
  static constexpr char16_t SEPARATOR = u'\u30AA';

  explicit ArrayStringSerializer(std::shared_ptr<const ISerializer<E, std::string>> serializer)
      : serializer(Support::NotNull(std::move(serializer))) {}

  Functional::Option<std::shared_ptr<const std::vector<E>>> Read(const std::string& value) const override {
    std::vector<E> elements;
    for (const std::string& piece : SeparatedText::Split(value, SeparatedText::elementSeparator, true)) {
      Functional::Option<E> element = serializer->Read(piece);
      if (element.isSome()) elements.push_back(element.unsafeGet());
    }
    return Functional::Option<std::shared_ptr<const std::vector<E>>>::Some(
        std::make_shared<const std::vector<E>>(std::move(elements)));
  }

  std::string Write(const std::shared_ptr<const std::vector<E>>& value) const override {
    std::vector<std::string> pieces;
    for (const E& element : *Support::NotNull(value)) {
      pieces.push_back(serializer->Write(element));
      SeparatedText::RefuseSeparators(pieces.back());
    }
    return SeparatedText::Join(pieces, SeparatedText::elementSeparator);
  }

 protected:
  const std::shared_ptr<const ISerializer<E, std::string>> serializer;
};

}  // namespace Quillon::Services::Utils
