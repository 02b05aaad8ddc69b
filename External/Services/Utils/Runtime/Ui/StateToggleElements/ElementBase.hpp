#pragma once
#include <algorithm>
#include <cstdint>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/EnumerableExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElement.IElementBase.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

// An element that keeps one stored value per state (position i of _values belongs to the state of
// index i) and the start value of the running transition. Main thread only.
template <class Value>
class ElementBase : public IElementBase {
 public:
  using StateList = std::vector<std::pair<std::string, int32_t>>;

  // One state's stored value; a new one holds the default of Value and no label.
  class ValueWrapper {
   public:
    const Value& value() const { return _value; }
    void set_value(Value value) { _value = std::move(value); }

    // The label shown beside the value while editing; never read at run time.
    std::string DisplayName;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("_value", self._value);
    }

   private:
    Value _value{};
  };

  // Captures Current as the start of the transition, replacing any earlier start.
  void RegisterTransitionStart() override { maybeTransitionStartValue = Functional::Option<Value>::Some(Current()); }
  // The target's present value.
  virtual Value Current() const = 0;
  // The kind's rule: the value for this fraction of the way from `from` to `to`.
  virtual Value Lerp(float percentage, const Value& from, const Value& to) = 0;
  // Keeps exactly one value per index up to the largest state index, labelled with its state's
  // name ("???" for an index no state has); surviving values never move. Throws
  // InvalidOperationException for an empty list (the values stay as they are) and
  // ArgumentOutOfRangeException for a negative state index.
  void SetValuesCount(const StateList& list) override {
    if (list.empty()) throw Support::InvalidOperationException("Sequence contains no elements");
    int32_t maxIndex = std::ranges::max(list | std::views::values);
    Exts::EnumerableExts::MatchWith(std::views::iota(int32_t{0}, static_cast<int32_t>(_values.size())), list,
                                    Resize{this, maxIndex}, &PositionKey, &StateKey, &OnStateHasValue,
                                    &OnValueWithoutState, &OnStateWithoutValue);
  }

  // The value for this fraction of the way from the captured start (captured now when there is none)
  // to the stored value of state `to`. Throws ArgumentOutOfRangeException, before capturing, when
  // `to` has no stored value.
  Value Lerp(float percentage, int32_t to) {
    Support::CheckIndex(to, static_cast<int64_t>(_values.size()), "index");
    if (!maybeTransitionStartValue) maybeTransitionStartValue = Functional::Option<Value>::Some(Current());
    return Lerp(percentage, maybeTransitionStartValue.unsafeGet(), _values[static_cast<std::size_t>(to)].value());
  }

  // Editing aid: every state's value becomes the target's present value.
  void CopyToAll() {
    for (auto& wrapper : _values) wrapper.set_value(Current());
  }

  // An addition, for the editor and tests: the stored values in index order.
  const std::vector<ValueWrapper>& StoredValues() const { return _values; }

  void VisitFields(Engine::FieldVisitor& v) { v("_values", _values); }

 protected:
  std::vector<ValueWrapper> _values;
  Functional::Option<Value> maybeTransitionStartValue;

 private:
  struct Resize {
    ElementBase* self;
    int32_t maxIndex;
  };
  static int32_t PositionKey(int32_t position) { return position; }
  static int32_t StateKey(const std::pair<std::string, int32_t>& state) { return state.second; }
  static void OnStateHasValue(const Resize& data, int32_t position, const std::pair<std::string, int32_t>& state) {
    data.self->_values[static_cast<std::size_t>(position)].DisplayName = state.first;
  }
  static void OnStateWithoutValue(const Resize& data, const std::pair<std::string, int32_t>& state) {
    auto& values = data.self->_values;
    while (static_cast<int64_t>(values.size()) < static_cast<int64_t>(state.second) + 1) values.emplace_back();
    Support::CheckIndex(state.second, static_cast<int64_t>(values.size()), "index");
    values[static_cast<std::size_t>(state.second)].DisplayName = state.first;
  }
  // Past the largest index a value goes; inside it, it stays and shows that no state uses it.
  static void OnValueWithoutState(const Resize& data, int32_t position) {
    auto& values = data.self->_values;
    while (static_cast<int64_t>(values.size()) > static_cast<int64_t>(data.maxIndex) + 1) values.pop_back();
    if (position < static_cast<int32_t>(values.size())) values[static_cast<std::size_t>(position)].DisplayName = "???";
  }
};

}  // namespace Quillon::Services::Utils::StateToggleElement
