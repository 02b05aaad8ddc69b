/*
 * Asks the layout system to rebuild the target rect; dereferencing the handle is what rejects a
 * missing one.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/UpdateLayout.hpp"

#include "engine/ui/LayoutRebuilder.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

void UpdateLayout::applyStateAt(float) { Engine::LayoutRebuilder::MarkLayoutForRebuild(&*_target); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
