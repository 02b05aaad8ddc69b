#pragma once
#include "engine/maths/Bounds.hpp"

// Operations on axis-aligned boxes.
namespace Exts::BoundsExts {

// The smallest box that holds both boxes: centre (min + max) × 0.5, extents (max − min) × 0.5 of the
// componentwise minimum and maximum corners. Neither input changes.
Engine::Bounds Encapsulated(const Engine::Bounds& b1, const Engine::Bounds& b2);

}  // namespace Exts::BoundsExts
