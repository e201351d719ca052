/*
 * Files entry indices into a uniform grid by counting sort: one pass classifies the reaches and
 * measures their extent, a second counts entries per cell, and a third writes them into one flat
 * array. Each entry ends up in cells, in the everywhere-list or nowhere, and placement_ keeps that
 * choice. FilesSame reads it later to tell whether a moved entry still fits the last Build.
 */
#include "engine/physics2d/ColliderGrid.h"

namespace Engine {
namespace {

constexpr std::uint8_t kNowhere = 0;
constexpr std::uint8_t kInCells = 1;
constexpr std::uint8_t kEverywhere = 2;
constexpr int kMaxCellsPerAxis = 1024;

bool IsFinite(const ColliderGrid::Area& area) {
    return std::isfinite(area.minX) && std::isfinite(area.minY) && std::isfinite(area.maxX) &&
           std::isfinite(area.maxY);
}

// Comparisons with NaN are false, so a NaN area does not count as empty; callers need IsFinite as
// well.
bool IsEmpty(const ColliderGrid::Area& area) {
    return area.maxX < area.minX || area.maxY < area.minY;
}

}  // namespace

void ColliderGrid::Build(std::span<const Area> reaches) {
    count_ = reaches.size();
    // VisitArea raises visit_ before marking, so with zeroed marks and visit_ at 0 no entry looks
    // marked to the first query.
    marks_.assign(count_, 0);
    visit_ = 0;
    everywhere_.clear();
    cellEntries_.clear();
    placement_.assign(count_, kNowhere);

    float minX = INFINITY;
    float minY = INFINITY;
    float maxX = -INFINITY;
    float maxY = -INFINITY;
    std::size_t bounded = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const Area& reach = reaches[i];
        if (!IsFinite(reach)) {
            // NaN or infinite reaches: the queries decide.
            placement_[i] = kEverywhere;
        } else if (!IsEmpty(reach)) {
            placement_[i] = kInCells;
            minX = std::min(minX, reach.minX);
            minY = std::min(minY, reach.minY);
            maxX = std::max(maxX, reach.maxX);
            maxY = std::max(maxY, reach.maxY);
            ++bounded;
        }
    }

    cellsX_ = 0;
    cellsY_ = 0;
    // The lower limit keeps the divisions below away from zero when the reaches all lie on one
    // point or line.
    const float width = std::max(maxX - minX, 1e-3f);
    const float height = std::max(maxY - minY, 1e-3f);
    if (bounded > 0 && std::isfinite(width) && std::isfinite(height)) {
        // Picks roughly square cells: 50 reaches over 20 × 5 ask for 100 cells at aspect 4, giving
        // sqrt(400) = 20 columns and 100 / 20 = 5 rows.
        const double cells = 2.0 * static_cast<double>(bounded);
        const double aspect = static_cast<double>(width) / static_cast<double>(height);
        cellsX_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(cells * aspect))), 1, kMaxCellsPerAxis);
        cellsY_ = std::clamp(static_cast<int>(std::ceil(cells / cellsX_)), 1, kMaxCellsPerAxis);
        originX_ = minX;
        originY_ = minY;
        inverseCellWidth_ = static_cast<float>(cellsX_) / width;
        inverseCellHeight_ = static_cast<float>(cellsY_) / height;
    }
    const std::size_t cellCount = static_cast<std::size_t>(cellsX_) * static_cast<std::size_t>(cellsY_);
    // A reach over more cells than this is cheaper to test on every query than to file everywhere.
    const std::size_t largeReach = std::max<std::size_t>(16, cellCount / 8);

    // Counts go one slot to the right of their cell, so that the running sum turns them into start
    // offsets: cells holding 2, 0 and 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5.
    cellStart_.assign(cellCount + 1, 0);
    for (std::size_t i = 0; i < count_; ++i) {
        if (placement_[i] != kInCells)
            continue;
        if (cellCount == 0) {
            // The extent overflowed: no grid to file into.
            placement_[i] = kEverywhere;
            continue;
        }
        const Area& reach = reaches[i];
        const int x0 = CellX(reach.minX);
        const int x1 = CellX(reach.maxX);
        const int y0 = CellY(reach.minY);
        const int y1 = CellY(reach.maxY);
        const auto covered = static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1);
        if (covered > largeReach) {
            placement_[i] = kEverywhere;
            continue;
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                ++cellStart_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cellsX_) +
                             static_cast<std::size_t>(x) + 1];
        }
    }
    for (std::size_t cell = 0; cell < cellCount; ++cell)
        cellStart_[cell + 1] += cellStart_[cell];
    cellEntries_.resize(cellCount > 0 ? cellStart_[cellCount] : 0);

    // Filling in index order keeps each cell ascending; cellStart_ serves as the write cursor and is
    // shifted back afterwards.
    for (std::size_t i = 0; i < count_; ++i) {
        if (placement_[i] == kEverywhere) {
            everywhere_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        if (placement_[i] != kInCells)
            continue;
        const Area& reach = reaches[i];
        // Must cover exactly the cells counted above, or the writes would run into a neighbouring
        // cell's range.
        for (int y = CellY(reach.minY); y <= CellY(reach.maxY); ++y) {
            for (int x = CellX(reach.minX); x <= CellX(reach.maxX); ++x) {
                const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(cellsX_) +
                                         static_cast<std::size_t>(x);
                cellEntries_[cellStart_[cell]++] = static_cast<std::uint32_t>(i);
            }
        }
    }
    // After filling, each cursor stands at its cell's end: 0, 2, 2, 5 has become 2, 2, 5, 5.
    // Moving the values right restores the starts; going from the top down avoids overwriting a
    // value before it is copied.
    for (std::size_t cell = cellCount; cell > 0; --cell)
        cellStart_[cell] = cellStart_[cell - 1];
    if (cellCount > 0)
        cellStart_[0] = 0;
}

// An entry in the everywhere-list is visited by each valid query, so its new reach doesn't matter.
// One filed in cells must keep the same corner cells, and one filed nowhere must stay empty. The
// finite test comes first because CellX and CellY expect no NaN.
bool ColliderGrid::FilesSame(std::uint32_t i, const Area& was, const Area& now) const {
    switch (placement_[i]) {
        case kEverywhere:
            return true;
        case kInCells:
            return IsFinite(now) && !IsEmpty(now) && CellX(was.minX) == CellX(now.minX) &&
                   CellX(was.maxX) == CellX(now.maxX) && CellY(was.minY) == CellY(now.minY) &&
                   CellY(was.maxY) == CellY(now.maxY);
        default:
            return IsEmpty(now) && IsFinite(now);
    }
}

}  // namespace Engine
