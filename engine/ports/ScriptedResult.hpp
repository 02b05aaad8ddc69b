#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Ports {

// What a fake port answers to one call: success or a failure with a code and message, delivered
// at the begin of the frame `afterFrames` frames later ("fails with code 509 after 2 frames").
struct ScriptedResult {
  std::optional<int32_t> errorCode;  // none: success
  std::string message;
  int32_t afterFrames = 1;  // negative: never answered
  bool canceled = false;    // the operation ends cancelled (for the ports whose operations are tasks)

  static ScriptedResult Succeeds(int32_t afterFrames = 1) { return {std::nullopt, {}, afterFrames, false}; }
  static ScriptedResult Fails(int32_t code, std::string message = {}, int32_t afterFrames = 1) {
    return {code, std::move(message), afterFrames, false};
  }
  static ScriptedResult Never() { return {std::nullopt, {}, -1, false}; }
  static ScriptedResult Canceled(int32_t afterFrames = 1) { return {std::nullopt, {}, afterFrames, true}; }
  bool fails() const { return errorCode.has_value(); }
};

// Scripted results by key: an operation name ("Fetch") or an operation with its ad unit
// ("Load:unit-1"). Each call takes the next result of its key in the order added; a key whose results
// are used up answers as unscripted. Main thread only.
class ResultScript {
 public:
  void Add(std::string key, ScriptedResult result) { results_[std::move(key)].push_back(std::move(result)); }
  // The next result for the key, taken out of the script; none when nothing is scripted.
  std::optional<ScriptedResult> Take(std::string_view key);
  void Clear() { results_.clear(); }

 private:
  std::map<std::string, std::deque<ScriptedResult>, std::less<>> results_;
};

}  // namespace Engine::Ports
