#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ports {

// One call a fake port received.
struct PortCall {
  int32_t frame = 0;       // the frame count when it was made (0 before the first frame)
  std::string operation;   // "Load"
  std::string arguments;   // the arguments as text, secrets masked
  bool answeredByDefault = false;  // a call with a result that nothing was scripted for: the local
                                   // implementation's default answered

  // "12 Load(unit-1)", with " unscripted" appended when the default answered a call that has a result.
  std::string ToString() const;
};

// The calls of one fake port, in call order. Main thread only.
class CallLog {
 public:
  // Records a call at the current frame. `answersDefault`: the call has a result and nothing was
  // scripted for it.
  void Record(std::string operation, std::string arguments = {}, bool answersDefault = false);
  const std::vector<PortCall>& calls() const { return calls_; }
  int32_t Count(std::string_view operation) const;
  // Every call's ToString, in order.
  std::vector<std::string> Lines() const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<PortCall> calls_;
};

}  // namespace Engine::Ports
