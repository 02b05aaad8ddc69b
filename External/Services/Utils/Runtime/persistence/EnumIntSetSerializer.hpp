/*
 * Stores a set of enumeration values through the array serializer, so both share one text format.
 * Writing copies the set into a vector, and reading adds the elements of the parsed array to a new
 * set.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/EnumIntArraySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/EnumIntSerializer.hpp"
#include "support/Exceptions.hpp"
#include "support/HashSet.hpp"

namespace Quillon::Services::Utils {

// An immutable set of enumeration values, written in its iteration order as an integer array;
// reading makes a set of the array and always parses.
template <class E>
class EnumIntSetSerializer final : public ISerializer<std::shared_ptr<const Support::HashSet<E>>, std::string> {
 public:
  static const std::shared_ptr<const EnumIntSetSerializer> instance;

  Functional::Option<std::shared_ptr<const Support::HashSet<E>>> Read(const std::string& value) const override {
    Support::HashSet<E> set;
    // Unwrapping without a test holds only because the array serializer answers Some for every
    // text; if its Read could return None, this line would need a check.
    const auto elements = array_.Read(value).unsafeGet();
    // Adding to a set merges repeats, so a text with the integers 3, 1, 3 gives two elements.
    for (const E& element : *elements) set.Add(element);
    return Functional::Option<std::shared_ptr<const Support::HashSet<E>>>::Some(
        std::make_shared<const Support::HashSet<E>>(std::move(set)));
  }
  std::string Write(const std::shared_ptr<const Support::HashSet<E>>& value) const override {
    const Support::HashSet<E>& set = *Support::NotNull(value);
    return array_.Write(std::make_shared<const std::vector<E>>(set.begin(), set.end()));
  }

 private:
  // The element serializer accepts every integer, so only pieces that are not 32-bit integers are
  // lost on reading, and values that name no member are kept.
  const EnumIntArraySerializer<E> array_{EnumIntSerializer<E>::instance};
};

template <class E>
inline const std::shared_ptr<const EnumIntSetSerializer<E>> EnumIntSetSerializer<E>::instance =
    std::make_shared<const EnumIntSetSerializer<E>>();

}  // namespace Quillon::Services::Utils
