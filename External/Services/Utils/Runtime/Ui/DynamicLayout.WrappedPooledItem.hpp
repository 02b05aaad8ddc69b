#pragma once
#include <functional>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/ObjectPool.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/Ui/WrappedValueEntry.hpp"

namespace Quillon::Services::Utils::Ui {

// An entry shown by a visual taken from a pool (which decides the visual's parent). The visual's
// release to the pool is registered on the tracker first, so it goes back when the visual ends, also
// after a failing setup, which is logged through Log. The anchors come from the template; the size
// from getCustomRectSize when given, else from the template. Equality as WrappedItem's.
template <class A, class Template>
class DynamicLayout::WrappedPooledItem final : public detail::WrappedValueEntry<A, Template> {
  using Base = detail::WrappedValueEntry<A, Template>;

 public:
  using Pool = Collections::ObjectPool<Engine::Handle<Template>>;
  using Setup = std::function<void(const A&, Template*, const std::shared_ptr<Fablet::core::reactive::ITracker>&)>;
  using GetSize = std::function<Engine::Vector2()>;

  WrappedPooledItem(A value, Engine::Handle<Template> template_, std::shared_ptr<Pool> pool, Setup setup,
                    Functional::Option<GetSize> getCustomRectSize)
      : Base(std::move(value), std::move(template_)),
        pool_(std::move(pool)),
        setup_(std::move(setup)),
        getCustomRectSize_(std::move(getCustomRectSize)) {}

  const std::shared_ptr<Pool>& pool() const { return pool_; }
  const Setup& setup() const { return setup_; }
  const Functional::Option<GetSize>& getCustomRectSize() const { return getCustomRectSize_; }

  Engine::Handle<Engine::RectTransform> InstantiateVisual(
      const Engine::Handle<Engine::RectTransform>& /*parent*/,
      const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) override {
    Engine::Handle<Template> visual = pool_->Get();
    try {
      Fablet::core::reactive::TrackerExts::Track(tracker, [pool = pool_, visual] { pool->Release(visual); });
      if (setup_) setup_(this->value_, visual.get(), tracker);
    } catch (const std::exception&) {
      detail::LogCurrentException();
    }
    return detail::RectOf(visual.get());
  }
  // The release runs when the visual's tracker ends.
  void DestroyVisual(const Engine::Handle<Engine::RectTransform>& /*rt*/) override {}
  Engine::Vector2 rectSize() const override {
    if (getCustomRectSize_) return getCustomRectSize_.unsafeGet()();
    return Base::rectSize();
  }
  friend bool operator==(const WrappedPooledItem& a, const WrappedPooledItem& b) { return a.Equals(b); }

 private:
  std::shared_ptr<Pool> pool_;
  Setup setup_;
  Functional::Option<GetSize> getCustomRectSize_;
};

}  // namespace Quillon::Services::Utils::Ui
