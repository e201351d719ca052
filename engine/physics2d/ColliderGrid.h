#pragma once
// A uniform grid over the colliders' reach (their world bounds plus edge tolerance), so a query looks
// only at the colliders that can possibly answer it. It holds indices, not colliders: entry i stands
// for whatever the owner keeps at index i, and every visit goes in ascending index order, so the
// owner sees its candidates in the same order as a full scan, minus those that cannot be hit.
//
// A reach is kept in the cells it covers. Reaches too large for the grid to help (covering a big share
// of it) or not finite are kept in a list visited by every query; empty reaches by none. Queries with
// a NaN coordinate visit every index. The grid's cells follow the finite reaches' extent, and about
// two cells per collider.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class ColliderGrid {
public:
    // An axis-aligned region, edges included; empty when max < min on an axis.
    struct Area {
        float minX = 0;
        float minY = 0;
        float maxX = -1;
        float maxY = -1;
    };

    // Rebuilds over `reaches` (index i: where entry i can be hit). Keeps its buffers between builds.
    void Build(std::span<const Area> reaches);
    std::size_t Size() const { return count_; }
    // True when entry i, built with reach `was`, would be filed the same with reach `now`, so the
    // grid stays right without a rebuild.
    bool FilesSame(std::uint32_t i, const Area& was, const Area& now) const;

    // Calls visit(i) once for each entry whose reach may contain `point`, in ascending i.
    template <class Visit>
    void VisitPoint(const Vector2& point, Visit&& visit) const;
    // Calls visit(i) once for each entry whose reach may meet `area`, in ascending i.
    template <class Visit>
    void VisitArea(const Area& area, Visit&& visit) const;

private:
    int CellX(float x) const;
    int CellY(float y) const;
    template <class Visit>
    void VisitAll(Visit&& visit) const;
    // Merges one cell's sorted entries with the sorted everywhere-list.
    template <class Visit>
    void VisitMerged(std::span<const std::uint32_t> cell, Visit&& visit) const;

    std::size_t count_ = 0;
    int cellsX_ = 0;  // 0: no cells (no finite, bounded reach)
    int cellsY_ = 0;
    float originX_ = 0;
    float originY_ = 0;
    float inverseCellWidth_ = 1;
    float inverseCellHeight_ = 1;
    std::vector<std::uint32_t> cellStart_;      // cellsX_ * cellsY_ + 1 offsets into cellEntries_
    std::vector<std::uint32_t> cellEntries_;    // per cell, ascending
    std::vector<std::uint32_t> everywhere_;     // ascending
    std::vector<std::uint8_t> placement_;       // per entry, during Build: 0 none, 1 cells, 2 everywhere
    mutable std::vector<std::uint32_t> marks_;  // per entry: the visit that last marked it
    mutable std::uint32_t visit_ = 0;
};

inline int ColliderGrid::CellX(float x) const {
    // Monotonic in x, so overlapping ranges always share a cell.
    // No NaN gets here (see Build and the Visit functions), so plain comparisons clamp.
    const float cell = (x - originX_) * inverseCellWidth_;
    const float last = static_cast<float>(cellsX_ - 1);
    return cell <= 0 ? 0 : cell >= last ? cellsX_ - 1 : static_cast<int>(cell);
}

inline int ColliderGrid::CellY(float y) const {
    const float cell = (y - originY_) * inverseCellHeight_;
    const float last = static_cast<float>(cellsY_ - 1);
    return cell <= 0 ? 0 : cell >= last ? cellsY_ - 1 : static_cast<int>(cell);
}

template <class Visit>
void ColliderGrid::VisitAll(Visit&& visit) const {
    for (std::size_t i = 0; i < count_; ++i)
        visit(static_cast<std::uint32_t>(i));
}

template <class Visit>
void ColliderGrid::VisitMerged(std::span<const std::uint32_t> cell, Visit&& visit) const {
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < cell.size() || b < everywhere_.size()) {
        if (b == everywhere_.size() || (a < cell.size() && cell[a] < everywhere_[b]))
            visit(cell[a++]);
        else
            visit(everywhere_[b++]);
    }
}

template <class Visit>
void ColliderGrid::VisitPoint(const Vector2& point, Visit&& visit) const {
    if (std::isnan(point.x) || std::isnan(point.y))
        return VisitAll(visit);
    if (cellsX_ == 0)
        return VisitMerged({}, visit);
    const std::size_t cell = static_cast<std::size_t>(CellY(point.y)) * static_cast<std::size_t>(cellsX_) +
                             static_cast<std::size_t>(CellX(point.x));
    const std::span<const std::uint32_t> entries(cellEntries_.data() + cellStart_[cell],
                                                 cellStart_[cell + 1] - cellStart_[cell]);
    VisitMerged(entries, visit);
}

template <class Visit>
void ColliderGrid::VisitArea(const Area& area, Visit&& visit) const {
    if (std::isnan(area.minX) || std::isnan(area.minY) || std::isnan(area.maxX) || std::isnan(area.maxY))
        return VisitAll(visit);
    if (area.maxX < area.minX || area.maxY < area.minY)
        return;
    if (cellsX_ == 0)
        return VisitMerged({}, visit);
    const int x0 = CellX(area.minX);
    const int x1 = CellX(area.maxX);
    const int y0 = CellY(area.minY);
    const int y1 = CellY(area.maxY);
    if (x0 == x1 && y0 == y1)
        return VisitPoint(Vector2{area.minX, area.minY}, visit);

    // Several cells may hold the same entry: mark, then visit the marked ones in index order.
    if (++visit_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0u);
        visit_ = 1;
    }
    std::uint32_t lowest = static_cast<std::uint32_t>(count_);
    std::uint32_t highest = 0;
    auto mark = [&](std::uint32_t i) {
        marks_[i] = visit_;
        lowest = std::min(lowest, i);
        highest = std::max(highest, i);
    };
    for (std::uint32_t i : everywhere_)
        mark(i);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const std::size_t cell =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(cellsX_) + static_cast<std::size_t>(x);
            for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
                mark(cellEntries_[k]);
        }
    }
    for (std::uint32_t i = lowest; i <= highest && i < count_; ++i) {
        if (marks_[i] == visit_)
            visit(i);
    }
}

}  // namespace Engine
