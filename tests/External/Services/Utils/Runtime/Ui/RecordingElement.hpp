/*
 * Stands in for a real toggle element in tests: it stores the calls a toggle makes, in order, and
 * changes nothing else. Tests read the calls back as text or as the last state index, and can make
 * updates fail.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElement.IElementBase.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace UiTests {

// A toggle element that records what the toggle asks of it.
class RecordingElement : public Quillon::Services::Utils::StateToggleElement::IElementBase {
 public:
  // For a start the other two fields are filled with zeros that carry no meaning.
  struct Call {
    bool start;
    float percentage;
    int32_t toIndex;
  };

  void SetValuesCount(const std::vector<std::pair<std::string, int32_t>>& list) override { lists.push_back(list); }
  void Update(float percentage, int32_t toIndex) override {
    // The throw comes before the recording, so a failed update leaves no trace in calls.
    if (failOnUpdate) throw Support::InvalidOperationException("broken on purpose");
    calls.push_back({false, percentage, toIndex});
  }
  void RegisterTransitionStart() override { calls.push_back({true, 0, 0}); }
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return target; }
  void VisitFields(Engine::FieldVisitor& v) { v("label", label); }

  // "start; 0.50>1": the calls in order, updates as fraction>index.
  std::string Log() const {
    std::string log;
    for (const Call& call : calls) {
      if (!log.empty()) log += "; ";
      log += call.start ? std::string("start") : Support::Format("{0:F2}>{1}", call.percentage, call.toIndex);
    }
    return log;
  }
  // The state of the last update; -1 before any.
  int32_t lastIndex() const {
    // Starts are skipped, because their filler index of 0 would look like a real state.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (!it->start) return it->toIndex;
    return -1;
  }

  std::vector<Call> calls;
  std::vector<std::vector<std::pair<std::string, int32_t>>> lists;
  Engine::Handle<Engine::Object> target;
  bool failOnUpdate = false;
  std::string label;
};

}  // namespace UiTests
