#pragma once
#include <functional>

class PropertyTween;

// The end of a self-removing game tween: sets the tween's on-finished action to remove the tween
// from its object, then run `finished` (may be empty). The removal comes first, so that a Begin
// inside `finished` adds a fresh component instead of restarting the one that is going away; the
// removal itself is deferred to the end of the frame, so `finished` still sees the object as it is.
void RemoveWhenFinished(PropertyTween& tween, std::function<void()> finished);
