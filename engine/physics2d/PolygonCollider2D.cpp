/*
 * Stores a polygon collider's paths in local space and turns them into world-space paths when a
 * shape is built. The setters and a reading VisitFields change the stored paths and then call
 * ShapeChanged, while BuildWorldShape only reads them. The offset is not baked into the stored
 * points; it is added at each build.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"

namespace Engine {

void PolygonCollider2D::SetPathCount(std::size_t count) {
    paths_.resize(count);
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(std::size_t index) const {
    // The result is a reference, so the out-of-range case needs a vector that outlives the call.
    static const std::vector<Vector2> empty;
    return index < paths_.size() ? paths_[index] : empty;
}

void PolygonCollider2D::SetPath(std::size_t index, std::vector<Vector2> points) {
    if (index >= paths_.size()) {
        const SceneObject& object = GetSceneObject();
        Log::Warning("PolygonCollider2D on '" + object.GetName() + "': path " + std::to_string(index) +
                         " does not exist (the collider has " + std::to_string(paths_.size()) +
                         " paths); set the path count first",
                     LogContext{object.GetName(), object.GetInstanceId()});
        // A refused index leaves the paths untouched, so ShapeChanged is not called.
        return;
    }
    paths_[index] = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vector2>> paths) {
    paths_ = std::move(paths);
    ShapeChanged();
}

std::size_t PolygonCollider2D::GetTotalPointCount() const {
    std::size_t total = 0;
    for (const auto& path : paths_)
        total += path.size();
    return total;
}

void PolygonCollider2D::VisitFields(FieldVisitor& visitor) {
    Collider2D::VisitFields(visitor);
    visitor.Field("paths", paths_);
    // Reading fills the paths directly, bypassing the setters, so the change has to be announced
    // here.
    if (visitor.IsReading())
        ShapeChanged();
}

void PolygonCollider2D::BuildWorldShape(const Matrix4x4& localToWorld, Shape2D& shape) const {
    const Vector2 offset = GetOffset();
    shape.kind = paths_.empty() ? Shape2D::Kind::None : Shape2D::Kind::Polygon;
    // Reuses the world paths' storage, since moving polygons are rebuilt often.
    shape.paths.resize(paths_.size());
    for (std::size_t p = 0; p < paths_.size(); ++p) {
        const auto& local = paths_[p];
        auto& world = shape.paths[p];
        world.resize(local.size());
        // The offset is added before the matrix is applied, so the object's rotation and scale act
        // on it too: point (2, 3) with offset (1, 0) enters the transform as (3, 3).
        for (std::size_t i = 0; i < local.size(); ++i)
            world[i] = localToWorld.MultiplyPoint3x4(Vector3(local[i] + offset)).ToVector2();
    }
}

}  // namespace Engine
