#pragma once
// A polygon collider made of paths of local points (shifted by the offset, then placed by the
// Transform). The first path is the outer boundary; every further path is cut out as a hole. A path
// with fewer than three points encloses nothing. Without paths the collider hits nothing.
// Fields: those of Collider2D, and "paths" ([[[x, y], ...], ...]).

#include <cstddef>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace Engine {

class PolygonCollider2D final : public Collider2D {
public:
    std::size_t GetPathCount() const { return paths_.size(); }
    // Adds empty paths or drops the last ones.
    void SetPathCount(std::size_t count);
    // The points of path `index` in local space; an empty path when the index is out of range.
    const std::vector<Vector2>& GetPath(std::size_t index) const;
    // Replaces path `index`; an index at or beyond GetPathCount() is refused with a warning (call
    // SetPathCount first).
    void SetPath(std::size_t index, std::vector<Vector2> points);
    const std::vector<std::vector<Vector2>>& GetPaths() const { return paths_; }
    void SetPaths(std::vector<std::vector<Vector2>> paths);
    std::size_t GetTotalPointCount() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Shape2D& shape) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace Engine
