#pragma once

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SimpleSerializedEase.hpp"

namespace Engine {
class Texture2D;
}

namespace Fablet::engine::Tween::fun_tween::serialization::eases::SerializedEasePreview {

// The inspector's picture of a standard ease: none is drawn, so always null.
inline Engine::Texture2D* editorPreview(SimpleSerializedEase) { return nullptr; }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases::SerializedEasePreview
