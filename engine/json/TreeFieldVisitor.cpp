#include "engine/json/TreeFieldVisitor.hpp"

#include <optional>
#include <string>

#include "engine/data/JsonFieldWalkTemplate.hpp"
#include "engine/json/TreeSource.hpp"
#include "engine/json/TypedReader.hpp"

namespace Engine::Json {

namespace {

// The object whose fields are listed now. Members are taken by name, in the members' order from
// the one after the member taken last; a name taken twice, or a member left over whose name was
// taken, means a name repeats, which ends the attempt (the walk then takes the later value).
class ListedObject {
 public:
  static constexpr uint32_t kMaxMembers = 64;

  explicit ListedObject(simdjson::dom::object object)
      : object_(object), cursor_(object.begin()), size_(static_cast<uint32_t>(object.size())) {}

  bool fits() const { return size_ <= kMaxMembers; }
  // Sets found and value to the member of name (found false when there is none); false when a
  // name repeats. Mostly the member at the cursor.
  bool Take(std::string_view name, bool& found, simdjson::dom::element& value) {
    if (index_ < size_) {
      std::string_view key = cursor_.key();
      if (TreeSource::SameName(key, name)) return TakeAtCursor(key, found, value);
    }
    return Search(name, found, value);
  }
  // After the listing: every member was taken (strict), or no member left over shares a name with
  // one taken (lenient).
  bool Finished(bool strict) const {
    uint64_t all = size_ == kMaxMembers ? ~uint64_t{0} : (uint64_t{1} << size_) - 1;
    if (taken_ == all) return true;
    if (strict) return false;
    uint32_t i = 0;
    for (auto it = object_.begin(); it != object_.end(); ++it, ++i)
      if (!(taken_ & (uint64_t{1} << i)) && (names_ & TreeSource::NameBit(it.key())) && WasTaken(it.key()))
        return false;
    return true;
  }

 private:
  // Take from the first member on.
  [[gnu::noinline]] bool Search(std::string_view name, bool& found, simdjson::dom::element& value) {
    uint32_t i = 0;
    for (auto it = object_.begin(); it != object_.end(); ++it, ++i) {
      std::string_view key = it.key();
      if (!TreeSource::SameName(key, name)) continue;
      cursor_ = it;
      index_ = i;
      return TakeAtCursor(key, found, value);
    }
    return true;
  }
  bool TakeAtCursor(std::string_view key, bool& found, simdjson::dom::element& value) {
    uint64_t bit = TreeSource::NameBit(key);
    if ((names_ & bit) && WasTaken(key)) return false;  // also a member taken before
    taken_ |= uint64_t{1} << index_;
    names_ |= bit;
    found = true;
    value = cursor_.value();
    ++cursor_;
    ++index_;
    return true;
  }
  [[gnu::noinline]] bool WasTaken(std::string_view key) const {
    uint32_t i = 0;
    for (auto it = object_.begin(); it != object_.end(); ++it, ++i)
      if ((taken_ & (uint64_t{1} << i)) && TreeSource::SameName(it.key(), key)) return true;
    return false;
  }

  simdjson::dom::object object_;
  simdjson::dom::object::iterator cursor_;
  uint32_t index_ = 0;  // the cursor's member
  const uint32_t size_;
  uint64_t taken_ = 0;  // a bit per member
  uint64_t names_ = 0;  // the NameBits of the names taken
};

}  // namespace

struct TreeConversion {
  explicit TreeConversion(ReadMode mode)
      : policy(TypedReader::Policy(mode)), strict(mode == ReadMode::Strict) {}

  const JsonReadPolicy policy;
  std::optional<JsonWalkRun> run;  // made for the first field read through the walk
  const bool strict;
  bool ended = false;
  ListedObject* object = nullptr;  // whose fields are listed now
  int32_t depth = 0;               // of that object, as the walk's paths count it
};

namespace {

using Listing = TreeFieldVisitor::Listing;

// The value of name's member in the listed object; false when there is none or the attempt has ended.
bool Take(TreeConversion& conversion, std::string_view name, simdjson::dom::element& value) {
  bool found = false;
  if (conversion.ended) return false;
  if (!conversion.object->Take(name, found, value)) conversion.ended = true;
  return found && !conversion.ended;
}

// Runs listing over the object value, which sits at depth.
void Enter(TreeConversion& conversion, simdjson::dom::element value, void* fields, Listing listing, int32_t depth) {
  ListedObject object(value.get_object().value_unsafe());
  if (!object.fits()) {
    conversion.ended = true;
    return;
  }
  ListedObject* outer = conversion.object;
  int32_t outerDepth = conversion.depth;
  conversion.object = &object;
  conversion.depth = depth;
  listing(fields, conversion);
  if (!conversion.ended && !object.Finished(conversion.strict)) conversion.ended = true;
  conversion.object = outer;
  conversion.depth = outerDepth;
}

bool TooDeep(const TreeConversion& conversion) { return conversion.depth + 1 > conversion.policy.maxDepth; }

}  // namespace

bool TreeFieldVisitor::Convert(const simdjson::dom::element& tree, void* value, ReadMode mode, Listing listing) {
  if (!TreeSource::IsObject(tree)) return false;
  TreeConversion conversion(mode);
  Enter(conversion, tree, value, listing, 0);
  return !conversion.ended;
}

void TreeFieldVisitor::ReadLeaf(TreeConversion& conversion, std::string_view name, FieldRef field) {
  simdjson::dom::element value;
  if (!Take(conversion, name, value)) return;
  if (TooDeep(conversion) ||
      !JsonFieldWalkSteps::ReadLeaf<TreeSource>(value, field, conversion.policy.dialect))
    conversion.ended = true;
}

void TreeFieldVisitor::ReadStruct(TreeConversion& conversion, std::string_view name, void* fields, Listing listing) {
  simdjson::dom::element value;
  if (!Take(conversion, name, value)) return;
  if (TooDeep(conversion) || !TreeSource::IsObject(value)) {
    conversion.ended = true;
    return;
  }
  Enter(conversion, value, fields, listing, conversion.depth + 1);
}

void TreeFieldVisitor::ReadLeafList(TreeConversion& conversion, std::string_view name, FieldRef field) {
  simdjson::dom::element value;
  if (!Take(conversion, name, value)) return;
  simdjson::dom::array array;
  if (TooDeep(conversion) || value.get(array) != simdjson::SUCCESS) {
    conversion.ended = true;
    return;
  }
  const auto& type = static_cast<const ListFieldType&>(*field.type);
  type.Resize(field.value, 0);
  type.Resize(field.value, array.size());
  if (array.size() > 0 && conversion.depth + 2 > conversion.policy.maxDepth) {
    conversion.ended = true;
    return;
  }
  const FieldType& elementType = type.element();
  size_t i = 0;
  for (simdjson::dom::element item : array) {
    if (!JsonFieldWalkSteps::ReadLeaf<TreeSource>(item, FieldRef{&elementType, type.Element(field.value, i++)},
                                                  conversion.policy.dialect)) {
      conversion.ended = true;
      return;
    }
  }
}

void TreeFieldVisitor::ReadField(TreeConversion& conversion, std::string_view name, FieldRef field) {
  simdjson::dom::element value;
  if (!Take(conversion, name, value)) return;
  FieldPath path{nullptr, name, FieldPath::kNoIndex, conversion.depth + 1};
  if (!conversion.run) conversion.run.emplace(conversion.policy, std::string());
  BasicJsonFieldWalk<TreeSource> walk(value, *conversion.run, path);
  if (!walk.Read(value, field, path) || conversion.run->fault) conversion.ended = true;
}

}  // namespace Engine::Json
