// Places the active children in a grid of equal cells, row by row from the upper left. The column
// count follows from the width unless a fixed column or row count is asked for.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public Clonable<GridLayoutGroup, LayoutGroup> {
public:
    const Vec2& CellSize() const { return cellSize_; }
    void SetCellSize(const Vec2& size) { cellSize_ = size; }
    const Vec2& Spacing() const { return spacing_; }
    void SetSpacing(const Vec2& spacing) { spacing_ = spacing; }
    GridConstraint Constraint() const { return constraint_; }
    // The count of a fixed constraint; at least 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraint(GridConstraint constraint, int count = 1);

    // Columns and rows that `childCount` children take in a padded width of `innerWidth`.
    void GridShape(int childCount, float innerWidth, int& columns, int& rows) const;

protected:
    float Arrange(const Rect& inner, const std::vector<RectTransform*>& children) override;

private:
    Vec2 cellSize_{100.0f};
    Vec2 spacing_{0.0f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 1;
};

}  // namespace engine
