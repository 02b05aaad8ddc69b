// The typed JSON mapping on outside text: every kind of stored field, nested and self-holding
// values. Reading never fails but by ArgumentError, and what it wrote reads back to the same text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace {

// Input text is read into an Everything, whose VisitFields hands each field to a visitor together
// with its JSON name. Self and V are template parameters, so one field list serves both reading
// and writing. The fields typed as IAction rely on a registry of Wait and Sequence, which is
// filled before the first read. A value that was read is written, read again and written again,
// and the two written texts must match.
enum class Mode : int32_t { Off = 0, Slow = 1, Fast = 2 };

struct IAction {
  virtual ~IAction() = default;
};
struct Wait : IAction {
  float seconds = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("seconds", self.seconds);
  }
};
struct Sequence : IAction {
  std::string label;
  std::vector<std::shared_ptr<IAction>> then;  // holds itself
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("label", self.label);
    v.ByRef("then", self.then);
  }
};

struct Inner {
  int32_t count = 0;
  std::vector<std::string> names;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("count", self.count);
    v("names", self.names);
  }
};

struct Everything {
  bool flag = false;
  int32_t small = 0;
  int64_t big = 0;
  uint32_t positive = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Mode mode = Mode::Off;
  Engine::Vector3 position;
  Engine::Quaternion rotation = Engine::Quaternion::identity;
  std::vector<int32_t> numbers;
  std::optional<float> maybe;
  Inner inner;
  std::vector<Inner> inners;
  std::shared_ptr<Inner> owned;
  std::shared_ptr<IAction> action;
  std::vector<std::vector<double>> grid;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("flag", self.flag);
    v("small", self.small);
    v("big", self.big);
    v("positive", self.positive);
    v("ratio", self.ratio);
    v("precise", self.precise);
    v("text", self.text);
    v("mode", self.mode);
    v("position", self.position);
    v("rotation", self.rotation);
    v("numbers", self.numbers);
    v("maybe", self.maybe);
    v("inner", self.inner);
    v("inners", self.inners);
    v("owned", self.owned);
    // ByRef is used where the field's type is the IAction base and the object may be a Wait or a
    // Sequence; owned is a shared_ptr too, but Inner is already its concrete type.
    v.ByRef("action", self.action);
    v("grid", self.grid);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  // The static initializer runs once per process, so later inputs do not register the names again.
  static const bool registered = [] {
    auto& actions = Engine::TypeRegistry<IAction>::current();
    actions.Register<Wait>("Wait");
    actions.Register<Sequence>("Sequence");
    return true;
  }();
  (void)registered;
  Everything read;
  try {
    read = Engine::JsonUtility::FromJson<Everything>(Fuzz::Text(data, size));
  } catch (const Engine::ArgumentError&) {
    // Refusal is a normal outcome for outside text; an exception of another type escapes and ends
    // the run.
    return 0;
  }
  std::string written = Engine::JsonUtility::ToJson(read);
  // This read stands outside the try on purpose: text that ToJson produced has to be accepted, so
  // even an ArgumentError here is a failure. The input itself is no yardstick, as { "small": 5 }
  // may be spaced differently from what is written.
  std::string again = Engine::JsonUtility::ToJson(Engine::JsonUtility::FromJson<Everything>(written));
  Fuzz::Require(written == again, "written JSON reads back to the same text");
  return 0;
}
