#pragma once
#include <functional>
#include <vector>

#include "engine/context/PerEngine.hpp"
#include "engine/core/FramePoint.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/World.hpp"

namespace Engine {

// The enabled components of one type in the current World, in enable order, for the types that
// have a per-frame step of their own (cameras, trails). The components add themselves on enable and
// remove themselves on disable; the first Add hooks the step in at its frame point.
template <class T>
class EnabledComponents {
 public:
  static EnabledComponents& current() {
    static PerEngine<EnabledComponents> components;
    return *components;
  }

  void Add(T* component, FramePoint point, std::function<void()> step) {
    if (!hooked_) {
      World::current().AddFramePoint(point, std::move(step));
      hooked_ = true;
    }
    items_.emplace_back(component);
  }
  // For types without a step of their own.
  void Add(T* component) { items_.emplace_back(component); }
  void Remove(const T* component) {
    std::erase_if(items_, [component](const Handle<T>& item) { return !item || item.get() == component; });
  }
  // The live ones, in enable order.
  std::vector<T*> items() const {
    std::vector<T*> live;
    items(live);
    return live;
  }
  // Calls visit(T*) on each live one, in enable order, without a copy; visit must not enable or
  // disable one of them.
  template <class Visit>
  void ForEachLive(Visit visit) const {
    for (const Handle<T>& item : items_)
      if (item) visit(item.get());
  }
  // The same into `live`, emptied first: no allocation once it has the room.
  void items(std::vector<T*>& live) const {
    live.clear();
    for (const Handle<T>& item : items_)
      if (item) live.push_back(item.get());
  }

 private:
  std::vector<Handle<T>> items_;
  bool hooked_ = false;
};

}  // namespace Engine
