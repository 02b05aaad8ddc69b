/*
 * Answers the walk's questions about JSON from an nlohmann document and instantiates the walk over
 * it. The strings, names and members handed out point into the document, so it must stay alive and
 * unchanged while a walk uses them. The typed getters rely on the caller having made the matching
 * kind test first.
 */
#include "engine/data/JsonFieldWalk.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldWalkTemplate.hpp"
#include "engine/data/JsonValueKind.hpp"

namespace Engine {

using nlohmann::json;

bool NlohmannJsonSource::IsObject(Value value) { return value.is_object(); }
bool NlohmannJsonSource::IsArray(Value value) { return value.is_array(); }
bool NlohmannJsonSource::IsNull(Value value) { return value.is_null(); }
bool NlohmannJsonSource::IsBool(Value value) { return value.is_boolean(); }
bool NlohmannJsonSource::IsString(Value value) { return value.is_string(); }
bool NlohmannJsonSource::IsNumber(Value value) { return value.is_number(); }
bool NlohmannJsonSource::IsUnsigned(Value value) { return value.is_number_unsigned(); }
// Compares the exact type because nlohmann's is_number_integer() is also true for unsigned
// numbers, which the walk handles separately.
bool NlohmannJsonSource::IsSigned(Value value) { return value.type() == json::value_t::number_integer; }
bool NlohmannJsonSource::IsFloat(Value value) { return value.is_number_float(); }
bool NlohmannJsonSource::GetBool(Value value) { return value.get<bool>(); }
uint64_t NlohmannJsonSource::GetUnsigned(Value value) { return value.get<uint64_t>(); }
int64_t NlohmannJsonSource::GetSigned(Value value) { return value.get<int64_t>(); }
double NlohmannJsonSource::GetDouble(Value value) { return value.get<double>(); }
std::string_view NlohmannJsonSource::GetString(Value value) { return value.get_ref<const std::string&>(); }

std::optional<NlohmannJsonSource::Member> NlohmannJsonSource::Find(Value object, std::string_view name) {
  auto member = object.find(name);
  if (member == object.end()) return std::nullopt;
  return Member{member.key(), *member};
}

std::optional<std::string_view> NlohmannJsonSource::FirstMemberNotIn(Value object, std::string_view skipped,
                                                                     const std::vector<std::string_view>& taken) {
  for (auto member = object.begin(); member != object.end(); ++member) {
    // A reference to the object's own key, so the returned view stays valid after the loop ends.
    const std::string& name = member.key();
    if (name != skipped && std::find(taken.begin(), taken.end(), name) == taken.end()) return name;
  }
  return std::nullopt;
}

size_t NlohmannJsonSource::Size(Value array) { return array.size(); }
std::string_view NlohmannJsonSource::KindName(Value value) { return JsonValueKind(value); }
std::string NlohmannJsonSource::NumberText(Value value) { return value.dump(); }

// The header declares this instantiation extern, so files that use JsonFieldWalk link to the
// member code generated here.
template class BasicJsonFieldWalk<NlohmannJsonSource>;

}  // namespace Engine
