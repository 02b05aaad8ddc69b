#pragma once
#include <coroutine>

namespace Engine::detail {

// A live task coroutine frame, linked into its runtime's list of frames.
struct FrameNode {
  FrameNode* prev = nullptr;
  FrameNode* next = nullptr;
  std::coroutine_handle<> frame;
};

}  // namespace Engine::detail
