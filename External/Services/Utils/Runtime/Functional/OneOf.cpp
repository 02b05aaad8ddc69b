/*
 * Supplies the one engine field type through which a stored OneOf case is loaded.
 */
#include "External/Services/Utils/Runtime/Functional/OneOf.hpp"

#include "External/Services/Utils/Runtime/Functional/StoredCaseField.hpp"

const Engine::FieldType& Engine::FieldTraits<Quillon::Services::Functional::OneOf<>::Case>::Type() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const Quillon::Services::Functional::detail::StoredCaseFieldType<Quillon::Services::Functional::OneOf<>::Case>
      type;
  return type;
}
