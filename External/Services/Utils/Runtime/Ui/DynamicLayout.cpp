/*
 * Places the entries of a scroll view's content and gives a visual only to those the window
 * touches. Most changes just set a dirty flag; LateUpdate or a position search then runs the pass.
 * The pass sorts the entries, lets the placement logic write their rectangles, resizes the
 * content, works out the window from the scroll position and shows or hides the placed entries. A
 * visual's sub-tracker is held by both the entry's record and the layout's tracker, and disposing
 * it is what ends the visual.
 */
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"

#include <algorithm>
#include <array>

#include "External/Services/Utils/Runtime/FloatExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/ListPool.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Simple.hpp"
#include "External/Services/Utils/Runtime/Ui/PlacementAxis.hpp"
#include "engine/animation/Gizmos.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Utils::Ui {

using Engine::Rect;
using Engine::RectAxis;
using Engine::RectTransform;
using Engine::Vector2;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ITracker;
using Functional::None;
using Functional::Option;

namespace {
// Caller data for the sub-trackers made in ShowOrHide; the line number differs by scroll
// direction.
constexpr std::string_view kCallerFile = "./External/Services/Utils/Runtime/Ui/DynamicLayout";
constexpr int32_t kHorizontalCallerLine = 372;
constexpr int32_t kVerticalCallerLine = 417;
}  // namespace

// make_shared needs the complete Simple type, which the header only declares.
DynamicLayout::DynamicLayout() : _placementLogic(std::make_shared<IPlacementLogic::Simple>()) {}

DynamicLayout::~DynamicLayout() = default;

Engine::ScrollRect* DynamicLayout::scrollView() const { return _scrollView.get(); }

// Call this before Awake: the scroll listener is attached there, to the view held at that moment.
void DynamicLayout::set_scrollView(Engine::ScrollRect* scrollView) { _scrollView = scrollView; }

// Records keep the rectangles of the previous logic until the next pass.
void DynamicLayout::set_placementLogic(std::shared_ptr<IPlacementLogic> placementLogic) {
  _placementLogic = std::move(placementLogic);
  SetDirty();
}

void DynamicLayout::set_spacingX(float value) {
  _spacingX = value;
  SetDirty();
}

void DynamicLayout::set_spacingY(float value) {
  _spacingY = value;
  SetDirty();
}

void DynamicLayout::SetPaddings(float left, float right, float top, float bottom) {
  _paddingLeft = left;
  _paddingRight = right;
  _paddingTop = top;
  _paddingBottom = bottom;
  SetDirty();
}

const std::shared_ptr<ITracker>& DynamicLayout::tracker() {
  if (!_tracker)
    _tracker = Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(
        Engine::Handle<Engine::Component>(this));
  return _tracker;
}

// Entries added before Awake are dropped here.
void DynamicLayout::Awake() {
  entries.Clear();
  Engine::Handle<DynamicLayout> self(this);
  // The listener holds a handle and tests it, so a scroll event arriving after the layout is
  // destroyed does nothing.
  scrollListener_ = [self](Vector2) {
    if (self) self->SetDirty();
  };
  if (!_scrollView) return;
  _scrollView->onValueChanged().AddListener(scrollListener_);
  // The same listener is captured for removal when the layout's tracker ends; the scroll view may
  // be gone by then, hence the test.
  Fablet::core::reactive::TrackerExts::Track(tracker(), [scroll = _scrollView, listener = scrollListener_] {
    if (scroll) scroll->onValueChanged().RemoveListener(listener);
  });
}

// However many changes a frame brings, they share one pass here.
void DynamicLayout::LateUpdate() {
  if (isDirty) UpdateEntries();
}

void DynamicLayout::Add(const std::shared_ptr<IEntry>& entry) {
  // The replaced record's visual would otherwise stay on screen with nothing left to end it.
  std::shared_ptr<Entry> present;
  if (entries.TryGetValue(entry, present)) EndVisual(*present);
  // The fresh record has no visual and no computed place until the next pass.
  entries.set_Item(entry, std::make_shared<Entry>());
  SetDirty();
}

void DynamicLayout::Remove(const std::shared_ptr<IEntry>& entry) {
  std::shared_ptr<Entry> record;
  if (!entries.TryGetValue(entry, record)) return;
  // The local pointer keeps the record alive even if code run by the ending visual changes the
  // table.
  EndVisual(*record);
  entries.Remove(entry);
  SetDirty();
}

void DynamicLayout::Clear() {
  // Ending a visual runs the entries' own code, so the table is not walked while it runs.
  std::vector<std::shared_ptr<Entry>> records;
  records.reserve(static_cast<size_t>(entries.Count()));
  for (const auto& [entry, record] : entries) records.push_back(record);
  for (const std::shared_ptr<Entry>& record : records) {
    EndVisual(*record);
    SetDirty();
  }
  // Emptied after the loop, so entries added by the ending code are dropped too.
  entries.Clear();
}

void DynamicLayout::EndVisual(Entry& record) {
  if (!record.maybeVisible) return;
  // This copy keeps the sub-tracker alive once the record lets go of it.
  std::shared_ptr<Fablet::core::reactive::IDisposableTracker> subTracker = record.maybeVisible.unsafeGet().second;
  // Reset before Dispose, so a nested call for the same record returns at the guard instead of
  // ending the visual twice.
  record.maybeVisible = None::_;
  subTracker->Dispose();
  // Without this the layout's tracker would collect a finished sub-tracker for every visual
  // scrolled out of view.
  tracker()->Untrack(subTracker);
}

// Uses the layout's own tracker, the one EndVisual later untracks from.
void DynamicLayout::UpdateEntries() { UpdateEntries(tracker()); }

std::vector<DynamicLayout::EntryPair> DynamicLayout::SortedItems() const {
  std::vector<EntryPair> items;
  items.reserve(static_cast<size_t>(entries.Count()));
  for (const auto& [entry, record] : entries) items.emplace_back(entry, record);
  if (maybeSorting) {
    const Comparer& compare = maybeSorting.unsafeGet();
    // A result of 0 makes neither entry smaller, and the stable sort then keeps their table order.
    std::ranges::stable_sort(items, [&](const EntryPair& a, const EntryPair& b) { return compare(*a.first, *b.first) < 0; });
  }
  return items;
}

void DynamicLayout::UpdateEntries(const std::shared_ptr<ITracker>& tracker) {
  // Cleared before the work, so a mark made during the pass, for example by an entry's setup,
  // survives and causes another pass.
  isDirty = false;
  // Without a scroll view there is no window to fill.
  if (!contentRect() || !viewportRect()) return;
  const std::vector<EntryPair> items = SortedItems();
  Vector2 viewport = viewportRect()->rect().size();
  // A 400 by 600 viewport with paddings left 10, right 10, top 20 and bottom 30 leaves 380 by 550.
  Vector2 available(viewport.x - (_paddingLeft + _paddingRight), viewport.y - (_paddingTop + _paddingBottom));
  // Horizontal whenever the view scrolls horizontally, whatever its vertical flag says.
  PlaceInWindow(!_scrollView->horizontal, tracker, items, viewport, available);
}

void DynamicLayout::PlaceInWindow(bool vertical, const std::shared_ptr<ITracker>& tracker,
                                  const std::vector<EntryPair>& items, Vector2 viewport, Vector2 available) {
  const detail::PlacementAxis axis{vertical};
  Collections::ListPool<EntryPair>::Borrowed placed;
  IPlacementLogic& logic = *Support::NotNull(_placementLogic);
  float length = vertical ? logic.PlaceVertical(*this, available, items, *placed)
                          : logic.PlaceHorizontal(*this, available, items, *placed);
  // The content gets its new length before the scroll position is read, so both describe the same
  // layout.
  contentRect()->SetSizeWithCurrentAnchors(vertical ? RectAxis::Vertical : RectAxis::Horizontal, length);
  // The window along the scroll axis, measured like the rectangles: from the content's top (left).
  const float windowLength = axis.across(viewport);
  // Vertical position 1 is the top, hence the inversion. With length 1000, window 400 and position
  // 0.25 the window runs from 450 to 850.
  const float windowStart = vertical ? (length - windowLength) * (1 - _scrollView->verticalNormalizedPosition())
                                     : (length - windowLength) * _scrollView->horizontalNormalizedPosition();
  const float windowEnd = windowStart + windowLength;
  // Only pairs the placement logic appended are visited; a record it leaves out keeps its visual
  // state.
  for (const EntryPair& pair : *placed) {
    const Rect r = pair.second->rect;
    const float from = axis.across(r.position()), to = from + axis.across(r.size());
    // Strict comparisons keep an entry that just touches the edge: with a window from 450 to 850,
    // one ending at 450 is shown and one ending at 449 is not.
    ShowOrHide(tracker, pair, to < windowStart || from > windowEnd,
               vertical ? kVerticalCallerLine : kHorizontalCallerLine);
    if (!pair.second->maybeVisible) continue;
    RectTransform* visual = pair.second->maybeVisible.unsafeGet().first.get();
    // An entry may have given an empty handle, and then there is nothing to size or move.
    if (!visual) continue;
    // Repeated on every pass, so a stretching visual follows changes of the viewport or paddings.
    if (axis.extends(*pair.first))
      visual->SetSizeWithCurrentAnchors(vertical ? RectAxis::Horizontal : RectAxis::Vertical, axis.along(available));
    // Positions the centre and flips y, as rectangles grow downwards. A rectangle at (10, 20)
    // sized 100 by 50 gives (60, -45).
    visual->set_localPosition({r.x() + r.width() / 2, -(r.y() + r.height() / 2), 0});
  }
}

void DynamicLayout::ShowOrHide(const std::shared_ptr<ITracker>& tracker, const EntryPair& pair, bool outside,
                               int32_t callerLine) {
  const auto& [entry, record] = pair;
  if (outside) {
    EndVisual(*record);
    return;
  }
  if (record->maybeVisible) return;
  auto subTracker = DisposableTracker::New(Fablet::core::data::CallerData{"UpdateEntries", kCallerFile, callerLine});
  // Tracked before the entry's code runs, so what that code registers is already tied to the
  // layout's tracker.
  tracker->Track(subTracker);
  Engine::Handle<RectTransform> visual = entry->InstantiateVisual(contentRect(), subTracker);
  // Stored even when the handle is empty, so later passes do not ask the entry again while it
  // stays in the window.
  record->maybeVisible = Option<Entry::Visible>::Some({visual, subTracker});
  // The callback shares ownership of the entry, so DestroyVisual can still run after the entry has
  // left the table.
  Fablet::core::reactive::TrackerExts::Track(
      subTracker, [layoutTransform = Engine::Handle<Engine::Transform>(transform()), entry, visual] {
        if (layoutTransform) entry->DestroyVisual(visual);
      });
}

// Walks the table's order, not the maybeSorting order, and returns a copy of the rectangle.
Option<Engine::Rect> DynamicLayout::FirstAccepted(const std::function<bool(const IEntry&)>& filter) const {
  for (const auto& [entry, record] : entries)
    if (filter(*entry)) return Option<Engine::Rect>::Some(record->rect);
  return None::_;
}

Option<float> DynamicLayout::FindNormalizedHorizontalPosition(const std::function<bool(const IEntry&)>& filter) {
  // Rectangles are written by the pass, so a pending change is settled before they are read.
  if (isDirty) UpdateEntries();
  Option<Engine::Rect> found = FirstAccepted(filter);
  if (!found || !contentRect() || !viewportRect()) return None::_;
  Rect r = found.unsafeGet();
  float contentWidth = contentRect()->rect().width(), viewportWidth = viewportRect()->rect().width();
  // The centre is mapped from the range the window's centre can travel. With content 1000,
  // viewport 400 and an entry from 300 to 400, centre 350 in 200..800 gives 0.25.
  return Option<float>::Some(FloatExts::Remap(r.x() + r.width() / 2, viewportWidth / 2, contentWidth - viewportWidth / 2,
                                              0, 1, FloatExts::RemapEmptyRangeBehaviour::TakeEnd, true));
}

Option<float> DynamicLayout::FindNormalizedVerticalPosition(const std::function<bool(const IEntry&)>& filter,
                                                            bool considerRectFullyVisibleIfItsTopIsVisible) {
  if (isDirty) UpdateEntries();
  Option<Engine::Rect> found = FirstAccepted(filter);
  if (!found) return None::_;
  return FindNormalizedVerticalPosition(found.unsafeGet(), considerRectFullyVisibleIfItsTopIsVisible);
}

Option<float> DynamicLayout::FindNormalizedVerticalPosition(Engine::Rect rect,
                                                            bool considerRectFullyVisibleIfItsTopIsVisible) {
  if (isDirty) UpdateEntries();
  if (!contentRect() || !viewportRect()) return None::_;
  float contentHeight = contentRect()->rect().height(), viewportHeight = viewportRect()->rect().height();
  // The target ends are swapped because 1 is the top: centre 350 in 200..800 gives 0.75.
  float p = FloatExts::Remap(rect.y() + rect.height() / 2, viewportHeight / 2, contentHeight - viewportHeight / 2, 1, 0,
                             FloatExts::RemapEmptyRangeBehaviour::TakeEnd, true);
  // Compares the bottom edge with the first screen: in a viewport of 400, a bottom at 350 gives 1,
  // while one at exactly 400 keeps the centring value.
  if (considerRectFullyVisibleIfItsTopIsVisible && rect.y() + rect.height() < viewportHeight) p = 1;
  return Option<float>::Some(p);
}

Vector2 DynamicLayout::normalizedPosition() const {
  Engine::ScrollRect* scroll = scrollView();
  return scroll ? scroll->normalizedPosition() : Vector2::zero;
}

// Lists rectangles as the last pass left them, in table order, with "-exH" after those that
// stretch horizontally.
std::string DynamicLayout::editor_preview() const {
  RectTransform* content = contentRect();
  std::string text = "width=" + Support::Text(content ? content->rect().width() : 0.0f) + "\n" +
                     "total=" + Support::Text(entries.Count()) + "\n";
  bool first = true;
  for (const auto& [entry, record] : entries) {
    if (!first) text += "\n";
    first = false;
    text += record->rect.ToString();
    if (entry->extendHorizontaly()) text += "-exH";
  }
  return text;
}

// Outlines the viewport in blue, the content in magenta, and entries in green when they have a
// visual, otherwise in red.
void DynamicLayout::OnDrawGizmosSelected() {
  RectTransform* content = contentRect();
  RectTransform* viewport = viewportRect();
  if (!content || !viewport || !GetComponentInParent<Engine::Canvas>()) return;
  auto outline = [](const std::array<Engine::Vector3, 4>& corners, Engine::Color colour) {
    Engine::Gizmos::set_color(colour);
    // The modulo joins the last corner back to the first.
    for (size_t i = 0; i < corners.size(); ++i) Engine::Gizmos::DrawLine(corners[i], corners[(i + 1) % corners.size()]);
  };
  outline(viewport->GetWorldCorners(), Engine::Color(0, 0, 1, 1));
  outline(content->GetWorldCorners(), Engine::Color(1, 0, 1, 1));
  for (const auto& [entry, record] : entries) {
    Rect r = record->rect;
    // The y values are negated to turn downward content coordinates into the content's local space
    // before the world transform.
    outline({content->TransformPoint({r.x(), -r.y(), 0}), content->TransformPoint({r.x() + r.width(), -r.y(), 0}),
             content->TransformPoint({r.x() + r.width(), -(r.y() + r.height()), 0}),
             content->TransformPoint({r.x(), -(r.y() + r.height()), 0})},
            record->maybeVisible ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
  }
}

// Null without a scroll view or when it has no content, so callers test the result.
RectTransform* DynamicLayout::contentRect() const {
  Engine::ScrollRect* scroll = scrollView();
  return scroll ? scroll->content() : nullptr;
}

// Falls back to the scroll view's own rect when no viewport is assigned.
RectTransform* DynamicLayout::viewportRect() const {
  Engine::ScrollRect* scroll = scrollView();
  if (!scroll) return nullptr;
  if (RectTransform* viewport = scroll->viewport()) return viewport;
  return dynamic_cast<RectTransform*>(scroll->transform());
}

// Covers the configured fields only; entries, sorting and the dirty flag are run-time state and
// are not visited.
void DynamicLayout::VisitFields(Engine::FieldVisitor& v) {
  v("_scrollView", _scrollView);
  v.ByRef("_placementLogic", _placementLogic);
  v("_spacingX", _spacingX);
  v("_spacingY", _spacingY);
  v("_paddingLeft", _paddingLeft);
  v("_paddingRight", _paddingRight);
  v("_paddingTop", _paddingTop);
  v("_paddingBottom", _paddingBottom);
}

}  // namespace Quillon::Services::Utils::Ui
