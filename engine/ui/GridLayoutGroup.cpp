/*
 * Lays children out in equal cells: GridShape settles the columns and rows, then Arrange aligns
 * the block of cells as a whole and gives each child its box through Place. Since y points up,
 * each further row is subtracted from the top edge.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    constraint_ = constraint;
    // At least 1, because GridShape divides by it.
    constraintCount_ = std::max(count, 1);
}

void GridLayoutGroup::GridShape(int childCount, float innerWidth, int& columns, int& rows) const {
    const int count = std::max(childCount, 1);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            columns = constraintCount_;
            break;
        case GridConstraint::FixedRowCount:
            // Filling goes row by row, so fewer rows than asked for may be used: 5 children with 4
            // fixed rows give 2 columns and then 3 rows.
            columns = ceilDiv(count, constraintCount_);
            break;
        case GridConstraint::Flexible: {
            // Compared as a double before converting, so that a huge or NaN fit cannot overflow.
            const double step = static_cast<double>(cellSize_.x) + spacing_.x;
            // n columns need n cells but n - 1 gaps, so one gap is added before dividing: width
            // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 absorbs rounding. A
            // step of zero or less puts all children in one row.
            const double fit = step > 0.0 ? std::floor((innerWidth + spacing_.x + 0.001) / step) : count;
            columns = fit >= 1.0 ? static_cast<int>(std::min(fit, static_cast<double>(count))) : 1;
            break;
        }
    }
    columns = std::clamp(columns, 1, count);
    rows = ceilDiv(count, columns);
}

float GridLayoutGroup::Arrange(const Rect& inner, const std::vector<RectTransform*>& children) {
    const Padding& padding = GetPadding();
    if (children.empty()) {
        return padding.top + padding.bottom;
    }
    int columns = 1;
    int rows = 1;
    GridShape(static_cast<int>(children.size()), inner.size.x, columns, rows);
    const Vec2 block{static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
                     static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    const Vec2 align = AlignmentFactors(ChildAlignment());
    const float left = inner.min.x + (inner.size.x - block.x) * align.x;
    // A factor of 1 puts the block at the top and 0 at the bottom.
    const float top = inner.Max().y - (inner.size.y - block.y) * (1.0f - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        const Vec2 min{left + column * (cellSize_.x + spacing_.x),
                       top - row * (cellSize_.y + spacing_.y) - cellSize_.y};
        Place(*children[i], {min, cellSize_});
    }
    return block.y + padding.top + padding.bottom;
}

}  // namespace engine
