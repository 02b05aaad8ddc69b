/*
 * Turns an array of enumeration values into one text and back, leaving the step between value and
 * integer to the element serializer it is given. Order and duplicates survive in both directions.
 * Pieces that cannot be read are dropped one by one, so a damaged text gives a shorter array
 * rather than a failure.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/SeparatedText.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"
#include "support/Parse.hpp"

namespace Quillon::Services::Utils {

// An immutable array of enumeration values as their integers in decimal, joined by U+30AA. Reading
// keeps the pieces that are 32-bit integers and that the element serializer parses, and so always
// parses.
template <class E>
class EnumIntArraySerializer final : public ISerializer<std::shared_ptr<const std::vector<E>>, std::string> {
 public:
  static constexpr char16_t SEPARATOR = u'\u30AA';

  explicit EnumIntArraySerializer(std::shared_ptr<const ISerializer<E, int32_t>> serializer)
      : serializer(Support::NotNull(std::move(serializer))) {}

  Functional::Option<std::shared_ptr<const std::vector<E>>> Read(const std::string& value) const override {
    std::vector<E> elements;
    for (const std::string& piece : SeparatedText::Split(value, SeparatedText::elementSeparator, true)) {
      int32_t number = 0;
      // Of the pieces "1", "x" and "2", the middle one is skipped here and the other two go on to
      // the element serializer, which may still reject a number.
      if (!Support::TryParseInt32(piece, number)) continue;
      Functional::Option<E> element = serializer->Read(number);
      if (element.isSome()) elements.push_back(element.unsafeGet());
    }
    // The result is Some even with no element left; EnumIntSetSerializer relies on this when it
    // unwraps without a test.
    return Functional::Option<std::shared_ptr<const std::vector<E>>>::Some(
        std::make_shared<const std::vector<E>>(std::move(elements)));
  }

  std::string Write(const std::shared_ptr<const std::vector<E>>& value) const override {
    std::vector<std::string> pieces;
    // The array pointer itself must not be null; an array without elements is the way to store
    // nothing.
    for (const E& element : *Support::NotNull(value))
      pieces.push_back(Support::IntegerText(static_cast<int64_t>(serializer->Write(element))));
    return SeparatedText::Join(pieces, SeparatedText::elementSeparator);
  }

 private:
  const std::shared_ptr<const ISerializer<E, int32_t>> serializer;
};

}  // namespace Quillon::Services::Utils
