#pragma once
#include <cstdint>
#include <functional>
#include <utility>

// One frame of a shell fade (the fade objects and the splash). Nothing while idle (direction 0) and
// nothing but a count-down while frames are left to wait; else alpha moves by frameTime × direction
// × speed and setAlpha gets the unclamped value. A fade in completes when the previous and the new
// alpha are both at least 1: alpha becomes 1, direction 0, then fadedIn runs. The fade out is checked
// after that, on the direction as it is then, and completes the same way at 0 with fadedOut. The
// callbacks may start the next fade. An end counts as reached within kFadeEndTolerance: float steps
// of the frame time fall short of a whole unit (60 steps of 1/60 s sum to 0.99999).
inline constexpr float kFadeEndTolerance = 1e-4f;

template <class SetAlpha, class FadedIn, class FadedOut>
void StepFade(float& alpha, int32_t& direction, int32_t& wait, float speed, float frameTime, SetAlpha&& setAlpha,
              FadedIn&& fadedIn, FadedOut&& fadedOut) {
  if (direction == 0) return;
  if (wait > 0) {
    --wait;
    return;
  }
  const float previous = alpha;
  alpha += frameTime * static_cast<float>(direction) * speed;
  setAlpha(alpha);
  constexpr float in = 1 - kFadeEndTolerance, out = kFadeEndTolerance;
  if (direction == 1 && previous >= in && alpha >= in) {
    alpha = 1;
    direction = 0;
    fadedIn();
  }
  if (direction == -1 && previous <= out && alpha <= out) {
    alpha = 0;
    direction = 0;
    fadedOut();
  }
}

// Takes a fade's completion action out of its field and runs it when set; the action may store the
// next fade's action in the same field.
inline void RunCompletionAction(std::function<void()>& field) {
  std::function<void()> action = std::move(field);
  field = nullptr;
  if (action) action();
}
