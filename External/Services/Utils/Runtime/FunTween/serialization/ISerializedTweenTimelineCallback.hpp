#pragma once

#include "External/Services/Utils/Runtime/FunTween/serialization/ISerializedTweenTimelineElementBase.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::manager {

// A stored callback (marker).
class ISerializedTweenTimelineCallback : public ISerializedTweenTimelineElementBase {};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::manager
