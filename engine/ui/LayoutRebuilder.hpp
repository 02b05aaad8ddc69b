#pragma once

namespace Engine {

class RectTransform;

// Layout rebuilds. A rebuild of a root computes the horizontal inputs bottom-up (children first),
// sets horizontal sizes top-down (self-sizing controllers before groups), then does the same
// vertically. Subtrees without layout components are skipped.
namespace LayoutRebuilder {

// Queues the topmost layout root above the rect (the highest ancestor chain of enabled layout
// groups) for the end-of-frame layout step; nothing when no layout controls the rect.
void MarkLayoutForRebuild(RectTransform* rect);
// Rebuilds the rect's layout now.
void ForceRebuildLayoutImmediate(RectTransform* rect);

}  // namespace LayoutRebuilder
}  // namespace Engine
