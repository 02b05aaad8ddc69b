#pragma once

namespace Engine {

// The platform's own waits, recognisable by type in a yielded value.
struct YieldInstruction {};

// Resumes in the first routine phase of a later frame whose scaled time has reached the start plus
// `seconds`; scaled time stands still at time scale 0.
struct WaitForSeconds : YieldInstruction {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
};

// As WaitForSeconds, on realtimeSinceStartup.
struct WaitForSecondsRealtime : YieldInstruction {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  float seconds;
};

// Resumes after the next fixed step's physics.
struct WaitForFixedUpdate : YieldInstruction {};

// Resumes in the end-of-frame phase of the same frame.
struct WaitForEndOfFrame : YieldInstruction {};

}  // namespace Engine
