/*
 * Hands out one field descriptor for the stored case, built on the first call and shared by later
 * ones.
 */
#include "External/Services/Utils/Runtime/Functional/Ior.hpp"

#include "External/Services/Utils/Runtime/Functional/StoredCaseField.hpp"

const Engine::FieldType& Engine::FieldTraits<Quillon::Services::Functional::Ior<>::Case>::Type() {
  static const Quillon::Services::Functional::detail::StoredCaseFieldType<Quillon::Services::Functional::Ior<>::Case>
      type;
  return type;
}
