#pragma once
#include <string_view>

#include "engine/maths/Color.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class Transform;
}

// The hair group of a head: the children of its "Hair" object, one per style, exactly the active
// one shown; styles named with "Afro" are the dryer's, the others the scissors'.
namespace HairStyles {

inline constexpr std::string_view kHair = "Hair";
inline constexpr std::string_view kParticles = "HairParticles";

// Whether the style is an afro style.
bool IsAfro(const Engine::Transform& style);
// The style's sprite and those of its direct children take the colour; parts without a sprite keep
// theirs.
void Tint(Engine::Transform& style, Engine::Color color);
// A shown copy of the tool's child "HairParticles" under the head at the local position; nothing
// when the tool has no such child.
void ShowCuttings(Engine::Transform& tool, Engine::Transform& head, Engine::Vector3 localPosition);

}  // namespace HairStyles
