#pragma once
#include <cstdint>

namespace Engine {

// Something that reports sizes to layout: min, preferred and flexible per axis (−1: no say), and a
// priority (the highest priority with a say wins per property). The Calculate calls come first in
// each axis pass, children before parents.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int32_t layoutPriority() const { return 0; }
};

// Sets sizes and positions: the horizontal pass runs before the vertical one, parents before
// children.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller that places its children (a layout group), as opposed to sizing its own rect.
class ILayoutGroup : public ILayoutController {};
// A controller that sizes its own rect (ContentSizeFitter).
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out when ignoreLayout() is true.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine
