/*
 * Stores a set through the text array serializer, so both share one stored form; the set removes
 * duplicates on reading and supplies the order on writing.
 */
#include "External/Services/Utils/Runtime/persistence/StringSetSerializer.hpp"

#include <vector>

#include "External/Services/Utils/Runtime/persistence/StringArraySerializer.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils {

using Set = Support::HashSet<std::string>;

Functional::Option<std::shared_ptr<const Set>> StringSetSerializer::Read(const std::string& value) const {
  Set set;
  // unsafeGet without a check relies on the array serializer parsing every text. The pieces a, b,
  // a give a set of two.
  const auto texts = StringArraySerializer::instance->Read(value).unsafeGet();
  for (const std::string& text : *texts) set.Add(text);
  return Functional::Option<std::shared_ptr<const Set>>::Some(std::make_shared<const Set>(std::move(set)));
}

std::string StringSetSerializer::Write(const std::shared_ptr<const Set>& value) const {
  const Set& set = *Support::NotNull(value);
  auto texts = std::make_shared<const std::vector<std::string>>(set.begin(), set.end());
  return StringArraySerializer::instance->Write(texts);
}

}  // namespace Quillon::Services::Utils
