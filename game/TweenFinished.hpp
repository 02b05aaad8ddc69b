#pragma once
#include <functional>

class PropertyTween;

// Replaces everything the tween runs at its end (the designers' calls and the listeners) by `action`;
// an empty action leaves nothing to run.
void SetTweenFinished(PropertyTween& tween, std::function<void()> action);
