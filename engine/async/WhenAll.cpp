#include "engine/async/WhenAll.hpp"

namespace Engine::detail {
namespace {

// The outcomes of a WhenAll's parts, filled in as they complete.
struct Join {
  explicit Join(size_t count) : statuses(count, TaskStatus::Pending), errors(count), remaining(count) {}

  void Record(size_t index, TaskStateBase& part) {
    part.MarkObserved();
    statuses[index] = part.status();
    errors[index] = part.exception();
    if (--remaining == 0) Complete();
  }
  void Complete() {
    for (size_t i = 0; i < statuses.size(); ++i)
      if (statuses[i] == TaskStatus::Faulted) {
        whole->TryComplete(TaskStatus::Faulted, errors[i]);
        return;
      }
    for (size_t i = 0; i < statuses.size(); ++i)
      if (statuses[i] == TaskStatus::Canceled) {
        whole->TryComplete(TaskStatus::Canceled, errors[i]);
        return;
      }
    whole->TrySucceed();
  }

  std::shared_ptr<TaskState<void>> whole = std::make_shared<TaskState<void>>();
  std::vector<TaskStatus> statuses;
  std::vector<Support::ExceptionRef> errors;
  size_t remaining;
};

}  // namespace

Task<void> WhenAllOf(TaskParts parts) {
  auto join = std::make_shared<Join>(parts.size());
  Task<void> all = TaskAccess::Make(join->whole);
  if (parts.empty()) join->whole->TrySucceed();
  for (size_t i = 0; i < parts.size(); ++i) {
    // The part is alive while its continuations run; holding it weakly keeps parts and join acyclic.
    std::weak_ptr<TaskStateBase> weak = parts[i];
    parts[i]->OnCompleted([join, weak, i] {
      if (auto part = weak.lock()) join->Record(i, *part);
    });
  }
  return all;
}

}  // namespace Engine::detail
