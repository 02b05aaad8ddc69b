/*
 * Supplies the data tests with small storable types and with DataTest, the fixture that prepares
 * their surroundings. Each storable type names its fields in a static VisitFields template, so one
 * list serves const and mutable objects and different visitors. The action types are also entered
 * in a TypeRegistry, which lets them be found by name behind a base pointer. DataTest does that in
 * SetUp, inside its own context, and swaps the console sinks for a capture until TearDown.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"
#include "support/EnumTraits.hpp"

// Stored types shaped like the system's inspector-stored forms, and a fixture with a fresh engine
// context (registries) and a console capture.
namespace Engine::Samples {

// _value is visited even when _isSome is false, so an empty option still carries a default value
// beside the flag.
template <class A>
struct SerializedOption {
  bool _isSome = false;
  A _value{};
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isSome", self._isSome);
    v("_value", self._value);
  }
  bool operator==(const SerializedOption&) const = default;
};

struct IGameAction {
  virtual ~IGameAction() = default;
};
struct OpenPage : IGameAction {
  std::string page;
  int32_t delay = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("page", self.page);
    v("delay", self.delay);
  }
};
struct PlaySound : IGameAction {
  float volume = 1;
  // Elements are held by base pointer, so the list can mix OpenPage with further PlaySound objects
  // and nest. It is passed through ByRef, unlike the plain volume field.
  std::vector<std::shared_ptr<IGameAction>> then;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("volume", self.volume);
    v.ByRef("then", self.then);
  }
};

// There is no operator== here: a defaulted one would compare _value by pointer, so an equal copy
// would count as different.
template <class A>
struct SerializedOptionReference {
  bool _isSome = false;
  std::shared_ptr<A> _value;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isSome", self._isSome);
    v.ByRef("_value", self._value);
  }
};

// Both sides are visited and compared whatever _isRight says, so two values that differ only in
// the unused side are unequal.
template <class L, class R>
struct SerializedEither {
  bool _isRight = false;
  R _right{};
  L _left{};
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isRight", self._isRight);
    v("_right", self._right);
    v("_left", self._left);
  }
  bool operator==(const SerializedEither&) const = default;
};

enum class Case : int32_t { Left = 0, Right = 1, Both = 2 };

}  // namespace Engine::Samples

// A specialisation must be declared before anything instantiates the template for Case, and in a
// namespace that encloses Support. That is why Engine::Samples is closed here and reopened below.
template <>
struct Support::EnumTraits<Engine::Samples::Case> {
  static constexpr std::string_view fullName = "Quillon.Services.Functional.Ior+Case";
  static constexpr std::array<std::pair<Engine::Samples::Case, std::string_view>, 3> members{
      {{Engine::Samples::Case::Left, "Left"}, {Engine::Samples::Case::Right, "Right"}, {Engine::Samples::Case::Both, "Both"}}};
};

namespace Engine::Samples {

struct Ior {
  int32_t _left = 0;
  std::string _right;
  Case _case = Case::Left;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    // The stored keys begin with two underscores but the members with one, because C++ reserves
    // identifiers that contain a double underscore.
    v("__left", self._left);
    v("__right", self._right);
    v("__case", self._case);
  }
  bool operator==(const Ior&) const = default;
};

template <class K, class V>
struct DictionaryPair {
  K _key{};
  V _value{};
  // The visitor parameter is called Visitor because V already names the value type, and a member
  // template may not redeclare it.
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& v) {
    v("_key", self._key);
    v("_value", self._value);
  }
  bool operator==(const DictionaryPair&) const = default;
};

template <class K, class V>
struct SerializableDictionary {
  // Entries are a plain list: nothing here removes duplicate keys, and equality depends on their
  // order.
  std::vector<DictionaryPair<K, V>> _pairs;
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& v) {
    v("_pairs", self._pairs);
  }
  bool operator==(const SerializableDictionary&) const = default;
};

template <class A>
struct SerializableHashSet {
  std::vector<A> _list;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_list", self._list);
  }
  bool operator==(const SerializableHashSet&) const = default;
};

enum class Mode : int32_t { Off = 0, Slow = 1, Fast = 2 };  // no name table: numbers only

struct Inner {
  int32_t count = 0;
  // A default that is not empty lets a test tell a field left alone from one read as an empty
  // string.
  std::string label = "inner";
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("count", self.count);
    v("label", self.label);
  }
  bool operator==(const Inner&) const = default;
};

// One field of every plain kind.
struct Everything {
  bool flag = false;
  int32_t small = 0;
  int64_t big = 0;
  uint32_t positive = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Case side = Case::Left;
  Mode mode = Mode::Off;
  Vector3 position;
  Quaternion rotation = Quaternion::identity;
  std::vector<int32_t> numbers;
  std::optional<float> maybe;
  Inner inner;
  std::vector<Inner> inners;
  std::shared_ptr<Inner> owned;
  // VisitFields leaves this out, so no visitor reaches it and a newly made object keeps the
  // default text.
  std::string cache = "not stored";

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("flag", self.flag);
    v("small", self.small);
    v("big", self.big);
    v("positive", self.positive);
    v("ratio", self.ratio);
    v("precise", self.precise);
    v("text", self.text);
    v("side", self.side);
    v("mode", self.mode);
    v("position", self.position);
    v("rotation", self.rotation);
    v("numbers", self.numbers);
    v("maybe", self.maybe);
    v("inner", self.inner);
    v("inners", self.inners);
    v("owned", self.owned);
  }
};

// Fills the registry that is current at the time of the call, so the context meant to hold the
// types must already be in place.
inline void RegisterSampleTypes() {
  auto& actions = TypeRegistry<IGameAction>::current();
  actions.Register<OpenPage>("OpenPage");
  actions.Register<PlaySound>("PlaySound");
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old sinks must be saved before SetSinks replaces them, or TearDown would have nothing to
    // put back.
    saved_ = Console::sinks();
    Console::SetSinks({capture_});
    RegisterSampleTypes();
  }
  void TearDown() override { Console::SetSinks(saved_); }

  int32_t warnings() const { return capture_->Count(ConsoleLevel::Warning); }
  int32_t errors() const { return capture_->Count(ConsoleLevel::Error); }

  // Members are built before SetUp runs, so RegisterSampleTypes already fills this context. Being
  // declared first, it is also destroyed last, after the sinks below.
  ScopedContext context_;
  std::shared_ptr<CaptureSink> capture_ = std::make_shared<CaptureSink>();
  std::vector<std::shared_ptr<IConsoleSink>> saved_;
};

}  // namespace Engine::Samples
