/*
 * Builds shared layout entries that show a value through a template component, with the overload
 * chosen by whether a pool is passed.
 */
#pragma once
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/Ui/DynamicLayout.WrappedItem.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.WrappedPooledItem.hpp"

namespace Quillon::Services::Utils::Ui {

// The factories of the wrapped entry kinds, their type arguments taken from the value and template.
struct DynamicLayout::WrappedItemFactory {
  // Setup is a nested type and takes no part in deduction, so a plain lambda converts to it.
  template <class T, class Template>
  static std::shared_ptr<WrappedItem<T, Template>> A(T value, Template* template_,
                                                     typename WrappedItem<T, Template>::Setup setup) {
    return std::make_shared<WrappedItem<T, Template>>(std::move(value), template_, std::move(setup));
  }
  // Without getCustomRectSize the entry reserves the template's own size; a given function is
  // called whenever the size is read.
  template <class T, class Template>
  static std::shared_ptr<WrappedPooledItem<T, Template>> A(
      T value, Template* template_, std::shared_ptr<typename WrappedPooledItem<T, Template>::Pool> pool,
      typename WrappedPooledItem<T, Template>::Setup setup,
      Functional::Option<typename WrappedPooledItem<T, Template>::GetSize> getCustomRectSize = Functional::None::_) {
    return std::make_shared<WrappedPooledItem<T, Template>>(std::move(value), template_, std::move(pool),
                                                            std::move(setup), std::move(getCustomRectSize));
  }
};

}  // namespace Quillon::Services::Utils::Ui
