/*
 * Maps a stored code to the matching ease in Eases through one switch. Each case returns, so the
 * throw after the switch is reached only by a value that has no enumerator. Such a value can occur
 * because an enum with a fixed underlying type can hold any uint16_t, whatever its enumerators
 * are.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SimpleSerializedEase.hpp"

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

Ease SimpleSerializedEase_::toEase(SimpleSerializedEase simple) {
  using E = SimpleSerializedEase;
  // There is no default label, so a compiler that warns about incomplete switches can point out an
  // enumerator without a case.
  switch (simple) {
    case E::Linear: return Eases::linear;
    case E::QuadIn: return Eases::quadIn;
    case E::QuadOut: return Eases::quadOut;
    case E::QuadInOut: return Eases::quadInOut;
    case E::CubicIn: return Eases::cubicIn;
    case E::CubicOut: return Eases::cubicOut;
    case E::CubicInOut: return Eases::cubicInOut;
    case E::QuartIn: return Eases::quartIn;
    case E::QuartOut: return Eases::quartOut;
    case E::QuartInOut: return Eases::quartInOut;
    case E::QuintIn: return Eases::quintIn;
    case E::QuintOut: return Eases::quintOut;
    case E::QuintInOut: return Eases::quintInOut;
    case E::SineIn: return Eases::sineIn;
    case E::SineOut: return Eases::sineOut;
    case E::SineInOut: return Eases::sineInOut;
    case E::CircularIn: return Eases::circularIn;
    case E::CircularOut: return Eases::circularOut;
    case E::CircularInOut: return Eases::circularInOut;
    case E::ExpoIn: return Eases::expoIn;
    case E::ExpoOut: return Eases::expoOut;
    case E::ExpoInOut: return Eases::expoInOut;
    case E::ElasticIn: return Eases::elasticIn;
    case E::ElasticOut: return Eases::elasticOut;
    case E::ElasticInOut: return Eases::elasticInOut;
    case E::BackIn: return Eases::backIn;
    case E::BackOut: return Eases::backOut;
    case E::BackInOut: return Eases::backInOut;
    case E::BounceIn: return Eases::bounceIn;
    case E::BounceOut: return Eases::bounceOut;
    case E::BounceInOut: return Eases::bounceInOut;
  }
  // A code of 13 ends here, as it lies between QuadInOut at 12 and CubicIn at 20. It is not
  // replaced by linear, unlike an absent complex ease.
  throw Support::Exception(Support::Format("Unknown ease {0}!", simple));
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
