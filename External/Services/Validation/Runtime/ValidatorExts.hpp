#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Validation/Runtime/IError.hpp"
#include "engine/render/Renderer.hpp"
#include "support/Seq.hpp"

// Checks and rewrites the validator uses on renderers and findings.
namespace Validation::ValidatorExts {

// True for a renderer that is exactly a sprite view or a line renderer, set to be visible inside a
// mask, with a sprite mask on its own object or an ancestor; false otherwise (also when absent).
bool CheckIfRendererIsBeingMasked(const Engine::Renderer* renderer);
// Always false.
bool CheckIfRendererIsControllerThroughAnimator(const Engine::Renderer* renderer);
// A copy of the finding whose text starts with "[" + prefix + "] ", same category and reference;
// ExhaustiveMatchException for anything but a CustomError or a CustomErrorWithRef (absent included).
std::shared_ptr<ICustomError> Prefix(const std::shared_ptr<ICustomError>& error, std::string_view prefix);
// Each finding through Prefix, lazily, in order.
Support::Seq<std::shared_ptr<ICustomError>> Prefix(Support::Seq<std::shared_ptr<ICustomError>> errors,
                                                   std::string_view prefix);

}  // namespace Validation::ValidatorExts
