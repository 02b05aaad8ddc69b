#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"
#include "support/Delegate.hpp"
#include "support/Dictionary.hpp"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Quillon::Services::Utils::Ui {

// A virtualized scroll layout beside a scroll view: a placement logic computes every entry's
// rectangle in the content and the content's length along the scroll axis, and only the entries whose
// rectangle touches the visible window own a visual (a UI object under the content). The pass runs
// in the late-frame phase after any dirty mark (scrolling, a size change, entries or spacings
// changed), or at once through UpdateEntries. Main thread only.
class DynamicLayout : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Ui", typeName = "DynamicLayout";

  // One entry of the layout; entries are the keys of the layout's table, so they compare by the
  // virtual Equals and GetHashCode.
  class IEntry {
   public:
    static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Ui", typeName = "DynamicLayout+IEntry";

    virtual ~IEntry() = default;
    // Makes the visual under parent; what it registers on tracker ends with the visual. May give no
    // visual (an empty handle).
    virtual Engine::Handle<Engine::RectTransform> InstantiateVisual(const Engine::Handle<Engine::RectTransform>& parent,
                                                                    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) = 0;
    virtual void DestroyVisual(const Engine::Handle<Engine::RectTransform>& rt) = 0;
    virtual Engine::Vector2 anchorMin() const = 0;
    virtual Engine::Vector2 anchorMax() const = 0;
    // The width and height the placement logic reserves.
    virtual Engine::Vector2 rectSize() const = 0;
    // The caller's value behind the entry.
    virtual std::any valueUntyped() const = 0;
    // Spans the available width: by default when the anchors stretch horizontally (compared exactly).
    virtual bool extendHorizontaly() const { return anchorMin().x == 0 && anchorMax().x == 1; }
    // Spans the available height: by default when the anchors stretch vertically (compared exactly).
    virtual bool extendVerticaly() const { return anchorMin().y == 0 && anchorMax().y == 1; }
    virtual bool Equals(const IEntry& other) const = 0;
    virtual int32_t GetHashCode() const = 0;
  };

  // The mutable record of one entry, shared between the table and a pass's lists.
  struct Entry {
    using Visible = std::pair<Engine::Handle<Engine::RectTransform>,
                              std::shared_ptr<Fablet::core::reactive::IDisposableTracker>>;
    // Some (visual, sub-tracker) exactly while the entry has a visual (a spacing's visual is empty).
    Functional::Option<Visible> maybeVisible;
    // In content space: x from the content's left edge rightwards, y from its top edge downwards,
    // paddings included; written by the placement logic.
    Engine::Rect rect;
  };

  // Addition: the (entry, record) pairs the pass hands to the placement logic.
  using EntryPair = std::pair<std::shared_ptr<IEntry>, std::shared_ptr<Entry>>;
  using EntriesTable = Support::Dictionary<std::shared_ptr<IEntry>, std::shared_ptr<Entry>>;
  // Negative, zero or positive as the first entry goes before, with or after the second.
  using Comparer = std::function<int32_t(const IEntry&, const IEntry&)>;

  // How entries are placed: writes the rect of every record it places, appends every placed pair to
  // listToPopulate in placement order and gives the content's height (vertical) or width
  // (horizontal). availableViewportSize is the viewport less the paddings.
  class IPlacementLogic {
   public:
    virtual ~IPlacementLogic() = default;
    virtual float PlaceVertical(const DynamicLayout& l, Engine::Vector2 availableViewportSize,
                                const std::vector<EntryPair>& items, std::vector<EntryPair>& listToPopulate) = 0;
    virtual float PlaceHorizontal(const DynamicLayout& l, Engine::Vector2 availableViewportSize,
                                  const std::vector<EntryPair>& items, std::vector<EntryPair>& listToPopulate) = 0;

    class Simple;
    class Masonry;
    class PackRects;
  };

  class Spacing;
  template <class A, class Template>
  class WrappedItem;
  template <class A, class Template>
  class WrappedPooledItem;
  template <class Template>
  class WrappedItemTesting;
  struct WrappedItemFactory;

  DynamicLayout();
  ~DynamicLayout() override;

  // The order in which entries reach the placement logic; the table's order among equal entries.
  Functional::Option<Comparer> maybeSorting;

  Engine::ScrollRect* scrollView() const;
  // For set-up in code; the editor stores it.
  void set_scrollView(Engine::ScrollRect* scrollView);
  const std::shared_ptr<IPlacementLogic>& placementLogic() const { return _placementLogic; }
  // For set-up in code; marks dirty.
  void set_placementLogic(std::shared_ptr<IPlacementLogic> placementLogic);
  float spacingX() const { return _spacingX; }
  // Stores and marks dirty, also when the value is the same.
  void set_spacingX(float value);
  float spacingY() const { return _spacingY; }
  void set_spacingY(float value);
  float paddingLeft() const { return _paddingLeft; }
  float paddingRight() const { return _paddingRight; }
  float paddingTop() const { return _paddingTop; }
  float paddingBottom() const { return _paddingBottom; }
  // For set-up in code (left, right, top, bottom); marks dirty.
  void SetPaddings(float left, float right, float top, float bottom);

  // The layout object's dispose tracker, fetched on first read.
  const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker();
  const EntriesTable& Entries() const { return entries; }

  // Stores a fresh record under the entry and marks dirty. An equal entry already present keeps its
  // key; its visual ends first.
  void Add(const std::shared_ptr<IEntry>& entry);
  // Ends the entry's visual, drops it and marks dirty; nothing for an entry not in the table.
  void Remove(const std::shared_ptr<IEntry>& entry);
  // Ends every visual in table order, marking dirty once per entry, then empties the table.
  void Clear();
  void SetDirty() { isDirty = true; }
  // Runs the pass now, dirty or not. A failure of an entry or of the placement logic (an absent one
  // throws NullReferenceException) leaves the pass and reaches the caller; records handled before
  // keep their new state.
  void UpdateEntries();

  // The horizontal normalized position that centres the first entry (table order) the filter
  // accepts, clamped to 0..1 (1 when content and viewport are equally wide); None when none matches.
  // Runs the pass first when dirty.
  Functional::Option<float> FindNormalizedHorizontalPosition(const std::function<bool(const IEntry&)>& filter);
  // The vertical form for the first accepted entry; None when none matches.
  Functional::Option<float> FindNormalizedVerticalPosition(const std::function<bool(const IEntry&)>& filter,
                                                           bool considerRectFullyVisibleIfItsTopIsVisible);
  // The vertical normalized position (1 = top) that centres the rectangle, clamped to 0..1 (0 when
  // content and viewport are equally high); with the flag, 1 for a rectangle inside the first screen.
  Functional::Option<float> FindNormalizedVerticalPosition(Engine::Rect rect,
                                                           bool considerRectFullyVisibleIfItsTopIsVisible);

  // Editor aids.
  void OnChange() { SetDirty(); }
  void BeforeGui() {}
  void AfterGui() {}
  // The scroll view's (horizontal, vertical) normalized position; (0, 0) without a scroll view.
  Engine::Vector2 normalizedPosition() const;
  std::string editor_preview() const;

  void Awake() override;
  void LateUpdate() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void OnDrawGizmosSelected() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void UpdateEntries(const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker);
  // Places the entries along the scroll axis, sizes the content to their length and updates the
  // visuals of the placed entries for the window the scroll position shows.
  void PlaceInWindow(bool vertical, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
                     const std::vector<EntryPair>& items, Engine::Vector2 viewport, Engine::Vector2 available);
  // Gives a visual to a placed entry inside the window, or ends the visual of one outside it.
  void ShowOrHide(const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker, const EntryPair& pair,
                  bool outside, int32_t callerLine);
  void EndVisual(Entry& record);
  std::vector<EntryPair> SortedItems() const;
  Functional::Option<Engine::Rect> FirstAccepted(const std::function<bool(const IEntry&)>& filter) const;
  Engine::RectTransform* contentRect() const;
  Engine::RectTransform* viewportRect() const;

  Engine::Handle<Engine::ScrollRect> _scrollView;
  std::shared_ptr<IPlacementLogic> _placementLogic;
  float _spacingX = 0;
  float _spacingY = 0;
  float _paddingLeft = 0;
  float _paddingRight = 0;
  float _paddingTop = 0;
  float _paddingBottom = 0;

  bool isDirty = false;
  EntriesTable entries;
  std::shared_ptr<Fablet::core::reactive::ITracker> _tracker;
  Support::Delegate<void(Engine::Vector2)> scrollListener_;
};

}  // namespace Quillon::Services::Utils::Ui
