/*
 * Holds calls to make by method name once scaled time reaches their due time. Schedule appends an
 * entry, Cancel only marks entries through Drop, and RunDue makes the due calls, then erases the
 * marked entries. Schedule raises the host's delayedCallCount_ and Drop lowers it, so Cancel and
 * IsScheduled can return at zero without searching.
 */
#include "engine/core/DelayedCalls.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Contain.hpp"

namespace Engine {

void DelayedCalls::Schedule(Behaviour& host, std::string_view methodName, int64_t delayNs, int64_t repeatNs) {
  calls_.push_back(Call{&host, std::string(methodName), clocks_.scaledNs() + delayNs, repeatNs});
  ++host.delayedCallCount_;
}

// The early return keeps a second cancel of the same entry from lowering the count twice.
void DelayedCalls::Drop(Call& call) {
  if (call.cancelled) return;
  call.cancelled = true;
  --call.host->delayedCallCount_;
}

void DelayedCalls::Cancel(const Behaviour& host) {
  if (host.delayedCallCount_ == 0) return;
  for (Call& call : calls_)
    if (call.host == &host) Drop(call);
}

void DelayedCalls::Cancel(const Behaviour& host, std::string_view methodName) {
  if (host.delayedCallCount_ == 0) return;
  for (Call& call : calls_)
    if (call.host == &host && call.methodName == methodName) Drop(call);
}

bool DelayedCalls::IsScheduled(const Behaviour& host) const { return host.delayedCallCount_ > 0; }

bool DelayedCalls::IsScheduled(const Behaviour& host, std::string_view methodName) const {
  if (host.delayedCallCount_ == 0) return false;
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.host == &host && c.methodName == methodName;
  });
}

void DelayedCalls::RunDue() {
  // Calls scheduled while this pass runs wait for the next one.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    Call& call = calls_[i];
    if (call.cancelled || call.dueNs > clocks_.scaledNs() || call.host->isPendingDestroy()) continue;
    Behaviour* host = call.host;
    const MessageTable::Method* method = host->componentType().messages().Find(call.methodName);
    // Settled before the method runs, so a one-time call no longer counts as scheduled inside it.
    // With dueNs 1000, repeatNs 300 and time 1750, one call runs and dueNs becomes 1300; the next
    // pass runs another.
    if (call.repeatNs < 0)
      Drop(call);
    else
      call.dueNs += call.repeatNs;
    // The method may schedule more calls, which can move the vector: nothing of `call` is used below.
    if (method) Contain(host, [&] { (*method)(*host, nullptr); });
  }
  // Erasing waits until here so that a Cancel inside a called method cannot shift the indices.
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace Engine
