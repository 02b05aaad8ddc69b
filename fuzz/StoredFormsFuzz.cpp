// The stored forms of the functional values (optional, either, one-of, inclusive-or, dictionaries,
// sets) read from outside text: reading and turning them into values never crashes, and what was
// written reads back to the same text.
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Ior.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionary.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableHashSet.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedEither.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOneOf.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOption.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOptionString.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/World.hpp"
#include "engine/data/JsonUtility.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace {

using namespace Quillon::Services::Functional;
using Quillon::Services::Collections::SerializableDictionary;
using Quillon::Services::Collections::SerializableHashSet;

struct Forms {
  SerializedOption<int32_t> option;
  SerializedOptionString optionText;
  SerializedEither<std::string, int32_t> either;
  SerializedOneOf<int32_t, std::string, float> oneOf;
  Ior<int32_t, std::string> ior;
  SerializableDictionary<std::string, int32_t> dictionary;
  SerializableHashSet<int32_t> set;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("option", self.option);
    v("optionText", self.optionText);
    v("either", self.either);
    v("oneOf", self.oneOf);
    v("ior", self.ior);
    v("dictionary", self.dictionary);
    v("set", self.set);
  }
};

// A stored case that names no case fails the value with ExhaustiveMatchException, by contract.
template <class F>
void Convert(F convert) {
  try {
    convert();
  } catch (const Support::ExhaustiveMatchException&) {
  }
}

// Everything a caller would ask of the values.
void Use(const Forms& forms) {
  Support::Text(forms.option.value());
  Support::Text(forms.optionText.value());
  Support::Text(forms.either.value());
  Convert([&] { Support::Text(forms.oneOf.value()); });
  Convert([&] { Support::Text(forms.ior); });
  for (const auto& [key, value] : forms.dictionary) Support::Text(key + Support::Text(value));
  for (int32_t value : forms.set) Support::Text(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  std::unique_ptr<Engine::World> world = Engine::World::Create();  // the values log through it
  Forms read;
  try {
    read = Engine::JsonUtility::FromJson<Forms>(Fuzz::Text(data, size));
  } catch (const Engine::ArgumentError&) {
    return 0;
  }
  Use(read);
  std::string written = Engine::JsonUtility::ToJson(read);
  std::string again = Engine::JsonUtility::ToJson(Engine::JsonUtility::FromJson<Forms>(written));
  Fuzz::Require(written == again, "written stored forms read back to the same text");
  return 0;
}
