/*
 * Collects disposables in a lazily made table and disposes them in one pass, with a flag that
 * changes how calls behave while the pass runs. Track then disposes its item at once, Untrack does
 * nothing, and a second Dispose is logged and returns. The table is therefore stable under the
 * walk, and it is swapped for an empty one only when the walk is over. The caller data kept from
 * construction tells the log which tracker failed or was left undisposed.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"

#include <exception>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/TypeName.hpp"

namespace Fablet::core::reactive {

std::shared_ptr<DisposableTracker> DisposableTracker::New(data::CallerData caller) {
  return std::make_shared<DisposableTracker>(Key(), caller);
}

std::shared_ptr<DisposableTracker> DisposableTracker::CreateSubTracker(const std::shared_ptr<ITracker>& mainTracker,
                                                                       data::CallerData caller) {
  Support::NotNull(mainTracker);
  auto tracker = New(caller);
  // When mainTracker disposes the sub-tracker, the action below runs too, but its Untrack is
  // ignored because mainTracker is in its own pass. Only a separate disposal of the sub-tracker
  // really removes the entry.
  mainTracker->Track(tracker);
  // Weak both ways: the main tracker owns the sub-tracker, and the sub-tracker owns this action.
  TrackerExts::Track(tracker, [main = std::weak_ptr<ITracker>(mainTracker),
                               sub = std::weak_ptr<DisposableTracker>(tracker)] {
    auto mainTracker = main.lock();
    auto subTracker = sub.lock();
    if (mainTracker && subTracker) mainTracker->Untrack(subTracker);
  });
  return tracker;
}

DisposableTracker::~DisposableTracker() {
  if (trackedCount() == 0) return;
  // A destructor is noexcept by default, so an exception leaving it would terminate the program; a
  // failing report is dropped instead.
  try {
    Log::Error(std::string("DisposableTracker had not disposed things upon finalization (when it was collected by the "
                           "garbage collector). This should never be the case, as you should always dispose of the "
                           "tracker before losing a reference. ") +
               Support::Format(" Called from: {0}:{1} in {2}", callerFilePath(), callerLineNumber(), callerMemberName()));
  } catch (...) {
  }
}

DisposableTracker::Table& DisposableTracker::dict() {
  if (!_dict) _dict.emplace();
  return *_dict;
}

void DisposableTracker::Track(std::shared_ptr<Support::IDisposable> disposable) {
  if (!disposable) throw Support::ArgumentNullException("disposable");
  if (!_currentlyDisposing) {
    // Tracking an item again finds its equal entry and changes nothing.
    dict().Add(TrackedDisposable(std::move(disposable)));
    return;
  }
  // The pointer is copied into the entry for the message, not moved, because it is still needed
  // for the Dispose below.
  Log::Error(Support::Format("Tried to track {0} while disposing, auto-disposing the disposable!",
                             TrackedDisposable(disposable)));
  disposable->Dispose();
}

void DisposableTracker::Untrack(const std::shared_ptr<Support::IDisposable>& a) {
  // While disposing, the item stays: the running pass disposes it.
  if (_currentlyDisposing) return;
  // Compared with the entries in place: an entry made of a would be a copy of the reference.
  dict().RemoveMatching(Support::Hash(a),
                        [&a](const TrackedDisposable& entry) { return Support::Equal(entry.disposable(), a); });
}

void DisposableTracker::Dispose() {
  if (_currentlyDisposing) {
    Log::Exception(Support::ExceptionRef::Make<Support::Exception>(
        Support::Format("{0}() invoked while inside of {1}(), for {2}, ", "Dispose", "Dispose", ToString()) +
        "this will lead to endless-loop and a stack overflow!"));
    return;
  }
  if (!_dict) return;
  // An item may release the last outside owner of this tracker; this reference keeps the members
  // valid until the function returns.
  auto self = weak_from_this().lock();
  _currentlyDisposing = true;
  // The emptied entries die after the table is consistent again: their destructors may reach back here.
  Table disposed;
  // Shared by the normal and the failing exit, so the tracker is usable again either way. With
  // three items, trackedCount stays 3 during the pass and is 0 right after the swap. The old
  // entries are destroyed at the end of the function, before self lets go.
  auto finish = [&] {
    _currentlyDisposing = false;
    std::swap(disposed, *_dict);
  };
  try {
    // Exceptions from an item's Dispose are caught inside; one that arrives here came from
    // elsewhere in the pass, such as the reporting.
    DisposeItems();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void DisposableTracker::DisposeItems() {
  // Track and Untrack leave the table alone while the pass runs, so walking it is safe.
  for (const TrackedDisposable& entry : *_dict) {
    auto item = entry.disposable();
    // The try block is per item: if the second of three throws, the third is still reached.
    try {
      item->Dispose();
    } catch (const std::exception&) {
      ReportFailure(Support::ExceptionRef::Current());
    } catch (...) {
      // Something thrown that is not a std::exception has no common message to read, so a general
      // one replaces it.
      ReportFailure(Support::ExceptionRef::Make<Support::Exception>("Unknown exception"));
    }
  }
}

void DisposableTracker::ReportFailure(const Support::ExceptionRef& failure) const {
  Log::Error(std::string("Disposing of a tracker which failed with an exception! See next exception in log! source=") +
             Support::Format("{0}:{1} in {2}\n\n{3}", callerFilePath(), callerLineNumber(), callerMemberName(), failure));
  Log::Exception(failure);
}

int32_t DisposableTracker::trackedCount() const { return _dict ? _dict->Count() : 0; }

Support::Seq<TrackedDisposable> DisposableTracker::trackedDisposables() const {
  using Cursor = Support::Seq<TrackedDisposable>::Cursor;
  // The sequence holds the tracker weakly and gives nothing once it is gone. A cursor holds it
  // strongly, because its iterator points into the tracker's table.
  return Support::Seq<TrackedDisposable>([weak = weak_from_this()]() -> Cursor {
    auto self = weak.lock();
    if (!self || !self->_dict) return [] { return std::optional<TrackedDisposable>(); };
    return [self, it = self->_dict->begin()]() mutable {
      if (it == self->_dict->end()) return std::optional<TrackedDisposable>();
      std::optional<TrackedDisposable> entry = *it;
      ++it;
      return entry;
    };
  });
}

std::string DisposableTracker::ToString() const { return Support::TypeName<DisposableTracker>::fullName(); }

}  // namespace Fablet::core::reactive
