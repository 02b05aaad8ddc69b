#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/ComponentExts.hpp"
#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Ui/WrappedVisuals.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "support/IsAbsent.hpp"
#include "support/ToText.hpp"
#include "support/TypeName.hpp"

// Binds a reactive list of data items to copies of template UI objects: for every item of the
// current list one copy of the template that matches the item's kind, filled in by a setup function.
// Every change of the list (even one that only appends) destroys all copies of the previous list and
// makes them all again, in list order. The templates stay switched off for the binding's life. The
// binding ends when the caller's tracker is disposed, destroying the copies of the last list. A
// failing setup or extractor ends the handling of that list at that item (the copies made so far
// stay) and reaches the reactive value's delivery. Main thread only.
namespace Quillon::Services::Utils::Ui::PooledItemsController {

// How to make the copy for one item of type TData.
template <class TData>
struct EntryData {
  // Switches the template off; called once when a binding starts.
  std::function<void()> disableTemplate;
  // Makes and fills one copy for an item; everything it makes ends when the tracker ends.
  std::function<void(const TData&, const std::shared_ptr<Fablet::core::reactive::ITracker>&)> setup;
};

template <class TData, class TVisual>
using VisualSetup = std::function<void(const TData&, TVisual*, const std::shared_ptr<Fablet::core::reactive::ITracker>&)>;

// Copies of the template under parent (at the root without one), switched on, filled in by setup;
// each copy's scene object is destroyed when its tracker ends. The example only fixes TData.
template <class TData, class TVisual>
EntryData<TData> TemplateEntry(const TData& /*example*/, TVisual* template_, Engine::Transform* parent,
                               std::type_identity_t<VisualSetup<TData, TVisual>> setup) {
  Engine::Handle<TVisual> original(template_);
  Engine::Handle<Engine::Transform> under(parent);
  return EntryData<TData>{
      [original] { original->gameObject()->SetActive(false); },
      [original, under, setup = std::move(setup)](const TData& data,
                                                  const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
        auto* copy = dynamic_cast<TVisual*>(detail::InstantiateCopy(original, under.get()));
        copy->gameObject()->SetActive(true);
        setup(data, copy, tracker);
        Fablet::core::reactive::TrackerExts::Track(
            tracker, [copy = Engine::Handle<Engine::Component>(copy)] { ComponentExts::DestroySafeSceneObject(copy); });
      }};
}

// TemplateEntry with the template's own parent.
template <class TData, class TVisual>
EntryData<TData> TemplateEntrySameParent(const TData& example, TVisual* template_,
                                         std::type_identity_t<VisualSetup<TData, TVisual>> setup) {
  return TemplateEntry(example, template_, Engine::Handle<TVisual>(template_)->transform()->parent(), std::move(setup));
}

namespace detail {

inline constexpr std::string_view kCallerFile = "./External/Services/Utils/Runtime/Ui/PooledItemsController";

// One kind of item: the extractor that recognises it and the entry that makes its copy.
template <class Extract, class TData>
struct Kind {
  Extract extract;
  EntryData<TData> entry;
};

template <class TData>
std::string ItemText(const TData& item) {
  return Support::IsAbsent(item) ? std::string("null") : Support::Text(item);
}

// The first kind whose extractor takes the item makes its copy; true when one did.
template <class TItem, class Extract, class TData, class... Rest>
bool MakeCopy(const TItem& item, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
              const Kind<Extract, TData>& kind, const Rest&... rest) {
  Functional::Option<TData> data = kind.extract(item);
  if (data) {
    kind.entry.setup(data.unsafeGet(), tracker);
    return true;
  }
  if constexpr (sizeof...(rest) > 0)
    return MakeCopy(item, tracker, rest...);
  else
    return false;
}

// The simple type name; a reference type held by shared_ptr is named as its class.
template <class T>
struct SimpleName {
  static const std::string& Of() { return Support::TypeName<T>::name(); }
};
template <class T>
struct SimpleName<std::shared_ptr<T>> {
  static const std::string& Of() { return Support::TypeName<std::remove_const_t<T>>::name(); }
};

// Logs "Unexpected data type: `item`, should be: `T1` or `T2` …".
template <class TItem, class... TDatas>
void LogUnexpected(const TItem& item) {
  std::string message = "Unexpected data type: `" + ItemText(item) + "`, should be: ";
  bool first = true;
  ((message += (first ? "`" : " or `") + SimpleName<TDatas>::Of() + "`", first = false), ...);
  Log::Error(message);
}

template <class Src, class... Extracts, class... TDatas>
void BindKinds(const std::shared_ptr<Src>& datasRx, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
               Fablet::core::data::CallerData caller, Kind<Extracts, TDatas>... kinds) {
  (kinds.entry.disableTemplate(), ...);
  using List = Fablet::core::reactive::ObservableSubscribeOps::EventOf<Src>;
  Fablet::core::reactive::ObservableSubscribeOps::SubscribeWithSubTracker(
      datasRx, tracker,
      [kinds = std::make_tuple(std::move(kinds)...)](
          const List& list, const std::shared_ptr<Fablet::core::reactive::ITracker>& subTracker) {
        for (const auto& item : *list) {
          bool made = std::apply([&](const auto&... each) { return MakeCopy(item, subTracker, each...); }, kinds);
          if (!made) LogUnexpected<std::decay_t<decltype(item)>, TDatas...>(item);
        }
      },
      caller);
}

}  // namespace detail

// One kind: every item gets a copy of template1; then additionalSetup (when given) runs with the
// list and the sub-tracker that owns the copies.
template <class Src, class TData>
void SetupSimpleItemsPoolOf1(
    const std::shared_ptr<Src>& datasRx, const EntryData<TData>& template1,
    const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
    std::function<void(const Fablet::core::reactive::ObservableSubscribeOps::EventOf<Src>&,
                       const std::shared_ptr<Fablet::core::reactive::ITracker>&)>
        additionalSetup = {}) {
  template1.disableTemplate();
  using List = Fablet::core::reactive::ObservableSubscribeOps::EventOf<Src>;
  Fablet::core::reactive::ObservableSubscribeOps::SubscribeWithSubTracker(
      datasRx, tracker,
      [setup = template1.setup, additionalSetup = std::move(additionalSetup)](
          const List& list, const std::shared_ptr<Fablet::core::reactive::ITracker>& subTracker) {
        for (const TData& item : *list) setup(item, subTracker);
        if (additionalSetup) additionalSetup(list, subTracker);
      },
      Fablet::core::data::CallerData{"SetupSimpleItemsPoolOf1", detail::kCallerFile, 64});
}

// Two kinds: each item goes to the first extractor that gives Some, in order; an item neither takes
// is logged ("Unexpected data type: `{0}`, should be: `{1}` or `{2}`") and gets no copy.
template <class Src, class Extract1, class Extract2, class TData1, class TData2>
void SetupSimpleItemsPoolOf2(const std::shared_ptr<Src>& datasRx, Extract1 data1Extractor, Extract2 data2Extractor,
                             const EntryData<TData1>& template1, const EntryData<TData2>& template2,
                             const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
  detail::BindKinds(datasRx, tracker,
                    Fablet::core::data::CallerData{"SetupSimpleItemsPoolOf1", detail::kCallerFile, 86},
                    detail::Kind<Extract1, TData1>{std::move(data1Extractor), template1},
                    detail::Kind<Extract2, TData2>{std::move(data2Extractor), template2});
}

// Four kinds, tried in order 1 to 4, with the four type names in the message.
template <class Src, class Extract1, class Extract2, class Extract3, class Extract4, class TData1, class TData2,
          class TData3, class TData4>
void SetupSimpleItemsPoolOf4(const std::shared_ptr<Src>& datasRx, Extract1 data1Extractor, Extract2 data2Extractor,
                             Extract3 data3Extractor, Extract4 data4Extractor, const EntryData<TData1>& template1,
                             const EntryData<TData2>& template2, const EntryData<TData3>& template3,
                             const EntryData<TData4>& template4,
                             const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
  detail::BindKinds(datasRx, tracker,
                    Fablet::core::data::CallerData{"SetupSimpleItemsPoolOf1", detail::kCallerFile, 125},
                    detail::Kind<Extract1, TData1>{std::move(data1Extractor), template1},
                    detail::Kind<Extract2, TData2>{std::move(data2Extractor), template2},
                    detail::Kind<Extract3, TData3>{std::move(data3Extractor), template3},
                    detail::Kind<Extract4, TData4>{std::move(data4Extractor), template4});
}

}  // namespace Quillon::Services::Utils::Ui::PooledItemsController
