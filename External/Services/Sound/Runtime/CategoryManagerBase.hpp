#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "External/Services/Sound/Runtime/SoundType.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "External/Services/Utils/Runtime/Misc.hpp"
#include "engine/core/Object.hpp"
#include "support/Dictionary.hpp"

namespace Tamo::Services::Sound {

// A scene-wide table of named entries of kind CUSTOM, gathered when the component wakes from every
// field of CLASS whose type is exactly an array of CUSTOM (a later entry of a name replaces an
// earlier one). Names without a live object fall back to LoadObject of their file name, and names
// without an entry to LoadObject of the name itself. Main thread only.
template <class CLASS, class CUSTOM>
class CategoryManagerBase : public InstanceComponent<CLASS> {
 public:
  // Sets the static instance first, then builds the table.
  void Awake() override {
    InstanceComponent<CLASS>::Awake();
    BuildDictionary();
  }

  // The entry's live object, else LoadObject of its file name, else LoadObject of the name; null
  // when nothing is found.
  Engine::Object* GetObject(const std::string& name) {
    std::string fileName = name;
    if (const CUSTOM* entry = m_Dictionary.Lookup(name)) {
      if (Engine::Object* object = entry->GetObject()) return object;
      fileName = entry->GetFileName();
    }
    return LoadObject(fileName);
  }

  // The object stored under the file name in the built-in resources; null when there is none.
  virtual Engine::Object* LoadObject(const std::string& fileName) = 0;

  // "<full enum name>_<member>", the name an enumeration value is stored as.
  template <class E>
    requires std::is_enum_v<E>
  static std::string FormatEnumName(E value) {
    return FormatEnumNameOf(value);
  }

 protected:
  Support::Dictionary<std::string, CUSTOM> m_Dictionary;

 private:
  void BuildDictionary() {
    Misc::RunClassFields<std::vector<CUSTOM>>(static_cast<Engine::Component&>(*this), [this](std::vector<CUSTOM>& entries) {
      for (const CUSTOM& entry : entries) m_Dictionary.set_Item(entry.GetName(), entry);
    });
  }
};

}  // namespace Tamo::Services::Sound
