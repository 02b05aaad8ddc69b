/*
 * Stores the two numbers of a punch ease and builds the ease from them on request, with no copy
 * kept here.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/Ease_Punch.hpp"

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// A vibrato of 10 and an elasticity of 1 give "Punch(v: 10, e: 1)".
std::string Ease_Punch::easeName() const { return Support::Format("Punch(v: {0}, e: {1})", _vibrato, _elasticity); }

void Ease_Punch::VisitFields(Engine::FieldVisitor& v) {
  v("_vibrato", _vibrato);
  v("_elasticity", _elasticity);
}

Ease Ease_Punch::createEase() const { return Eases::punch(_vibrato, _elasticity); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
