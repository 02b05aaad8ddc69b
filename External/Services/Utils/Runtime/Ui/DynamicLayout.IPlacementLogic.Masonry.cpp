/*
 * Places entries in equal lanes by remembering how deep each lane is filled. One pass finds the
 * narrowest ordinary entry and from it the lane count; a second gives each entry the window of
 * neighbouring lanes that ends highest, then lowers those lanes to the entry's far edge. Both
 * public forms run the same code and differ only in the axis passed in. The return value is the
 * content's length across the lanes, padding included.
 */
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Masonry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "External/Services/Utils/Runtime/Ui/PlacementAxis.hpp"
#include "support/Math.hpp"

namespace Quillon::Services::Utils::Ui {

using Engine::Vector2;

namespace {

constexpr float kNoLaneSize = std::numeric_limits<float>::max();
// Only degenerate sizes (entries far narrower than the view) ask for more lanes than this; the
// limit keeps such data from allocating and scanning billions of lanes.
constexpr int32_t kMaxLanes = 4096;

// A count from a float: saturating, at least 1, and 1 when infinite.
int32_t CountOf(float value) {
  if (std::isinf(value)) return 1;
  return std::max(1, Support::Math::TruncToInt32(value));
}

float LaneSize(detail::PlacementAxis axis, const std::vector<DynamicLayout::EntryPair>& items) {
  float size = kNoLaneSize;
  for (const DynamicLayout::EntryPair& pair : items) {
    // Entries that extend are left out, as they take the full width whatever the lanes are. A
    // negative size does pass isnormal and can become the minimum; the caller then falls back to a
    // single lane.
    float along = axis.along(pair.first->rectSize());
    if (std::isnormal(along) && !axis.extends(*pair.first)) size = std::min(size, along);
  }
  return size;
}

float PlaceInLanes(detail::PlacementAxis axis, const DynamicLayout& l, Vector2 available,
                   const std::vector<DynamicLayout::EntryPair>& items,
                   std::vector<DynamicLayout::EntryPair>& listToPopulate) {
  const float gapAlong = axis.gapAlong(l), gapAcross = axis.gapAcross(l);
  const float startAlong = axis.startAlong(l), startAcross = axis.startAcross(l);
  const float availableAlong = axis.along(available);
  const float laneSize = LaneSize(axis, items);
  const bool usable = laneSize > 0 && laneSize < kNoLaneSize;
  // n lanes need n sizes but only n - 1 gaps, hence the extra gap on top: 320 available, lanes of
  // 100 and a gap of 10 give 330 / 110 = 3 lanes, at offsets 0, 110 and 220.
  const int32_t lanes =
      usable ? std::min(kMaxLanes, CountOf(std::floor((availableAlong + gapAlong) / (laneSize + gapAlong)))) : 1;
  std::vector<float> laneEnd(static_cast<size_t>(lanes), 0.0f);
  auto deepest = [&] { return std::max(0.0f, *std::max_element(laneEnd.begin(), laneEnd.end())); };
  // An entry over several lanes has to clear the deepest of them, so the window ends at their
  // maximum. first + span must not exceed the lane count.
  auto windowEnd = [&](int32_t first, int32_t span) {
    return *std::max_element(laneEnd.begin() + first, laneEnd.begin() + first + span);
  };

  for (const DynamicLayout::EntryPair& pair : items) {
    const Vector2 size = pair.first->rectSize();
    const float along = axis.along(size), across = axis.across(size);
    // Skipped before it is listed, so its rect is left as it was; this holds for extending entries
    // too.
    if (!std::isnormal(along)) continue;
    listToPopulate.push_back(pair);
    if (axis.extends(*pair.first)) {
      float top = deepest();
      if (top > 0) top += gapAcross;
      pair.second->rect = axis.MakeRect(startAlong, startAcross + top, availableAlong, across);
      // Every lane now ends below this entry, so no later one can slip in above it.
      std::fill(laneEnd.begin(), laneEnd.end(), top + across);
      continue;
    }
    // An entry 150 wide over lanes of 100 spans 2. The cap at the lane count keeps every window
    // inside laneEnd; the entry's own width is not reduced by it.
    const int32_t span = std::min(usable ? CountOf(std::ceil(along / laneSize)) : 1, lanes);
    int32_t chosen = 0;
    float lowest = windowEnd(0, span);
    for (int32_t first = 1; first <= lanes - span; ++first) {
      float end = windowEnd(first, span);
      if (end < lowest) {
        lowest = end;
        chosen = first;
      }
    }
    // With lane ends 50, 30, 30, a span of 2 and a gap of 10, the windows end at 50 and 30, so
    // lane 1 is chosen and top is 40. An entry 20 deep then leaves the ends at 50, 60, 60. At the
    // very top no gap is added.
    const float top = lowest > 0 ? lowest + gapAcross : 0;
    // In the single-lane fallback chosen is 0, which cancels the placeholder lane size.
    const float laneOffset = static_cast<float>(chosen) * (laneSize + gapAlong);
    pair.second->rect = axis.MakeRect(startAlong + laneOffset, startAcross + top, along, across);
    std::fill(laneEnd.begin() + chosen, laneEnd.begin() + chosen + span, top + across);
  }
  // Lane ends are counted from startAcross, so it is added here once, together with the far
  // padding.
  return deepest() + startAcross + axis.endAcross(l);
}

}  // namespace

float DynamicLayout::IPlacementLogic::Masonry::PlaceVertical(const DynamicLayout& l, Vector2 availableViewportSize,
                                                             const std::vector<EntryPair>& items,
                                                             std::vector<EntryPair>& listToPopulate) {
  return PlaceInLanes({true}, l, availableViewportSize, items, listToPopulate);
}

float DynamicLayout::IPlacementLogic::Masonry::PlaceHorizontal(const DynamicLayout& l, Vector2 availableViewportSize,
                                                               const std::vector<EntryPair>& items,
                                                               std::vector<EntryPair>& listToPopulate) {
  return PlaceInLanes({false}, l, availableViewportSize, items, listToPopulate);
}

}  // namespace Quillon::Services::Utils::Ui
