#pragma once
#include <cstdint>

#include "engine/maths/Vector2.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace Engine {

// Places the children in cells of cellSize with spacing, filling rows (start axis horizontal) or
// columns from the start corner; the constraint fixes the number of columns or rows, else as many
// fit as the rect allows. The cell block is aligned by childAlignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "GridLayoutGroup";

  enum class Corner : int32_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis : int32_t { Horizontal, Vertical };
  enum class Constraint : int32_t { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner() const { return startCorner_; }
  void set_startCorner(Corner corner) { SetProperty(startCorner_, corner); }
  Axis startAxis() const { return startAxis_; }
  void set_startAxis(Axis axis) { SetProperty(startAxis_, axis); }
  Vector2 cellSize() const { return cellSize_; }
  void set_cellSize(Vector2 size) { SetProperty(cellSize_, size); }
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint constraint) { SetProperty(constraint_, constraint); }
  int32_t constraintCount() const { return constraintCount_; }
  // At least 1.
  void set_constraintCount(int32_t count) { SetProperty(constraintCount_, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }
  void VisitFields(FieldVisitor& v) override;

 protected:
  // The cells a layout of `count` children uses: cells per line along the start axis, and the
  // columns and rows actually filled (each at least 1).
  struct CellBlock {
    int32_t perMainAxis;
    int32_t columns;
    int32_t rows;
  };
  CellBlock GetCellBlock(int32_t count) const;

 private:
  void SetCellsAlongAxis(int32_t axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int32_t constraintCount_ = 2;
};

}  // namespace Engine
