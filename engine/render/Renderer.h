#pragma once
// The base of everything drawn in the world (sprite renderers; other modules may add more).
// A renderer has a sorting layer and an order in layer (see DrawList.h for the whole draw order),
// a material, and the component's enabled flag; it draws while it is enabled and its object is
// active in the hierarchy and on a layer in the camera's culling mask.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace Engine {

class Texture;

// One textured quad in world space, as a renderer hands it to the draw list.
struct WorldQuad {
    const Texture* texture = nullptr;  // nullptr draws the colour alone
    // The corners at uv (xMin, yMin), (xMax, yMin), (xMax, yMax), (xMin, yMax) of `uv`.
    Vector3 corners[4];
    Rect uv{0, 0, 1, 1};
    Color color;
};

class Renderer : public Component {
public:
    // Data fields.
    std::string sortingLayerName{"Default"};
    int sortingOrder = 0;
    AssetRef<Material> material;  // the shared material; nullptr draws without one

    ~Renderer() override;

    const std::string& GetSortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    // The position of the sorting layer in the project's table (an unknown name sorts as
    // "Default", with a warning once).
    int GetSortingLayerIndex() const;
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The material drawn with: this renderer's own copy once GetMaterial made one, else the
    // shared material (nullptr when there is none).
    Material* GetSharedMaterial() const;
    // Makes `shared` the material (not owned) and drops the renderer's own copy.
    void SetSharedMaterial(Material* shared);
    // The renderer's own copy of its material, made on the first call from the shared material
    // (or from a default "Sprites/Default" material when there is none) and owned by the
    // renderer; changing it changes only this renderer.
    Material* GetMaterial();

    // True when some camera drew it in the last recorded frame.
    bool IsVisible() const;

    // Appends what the renderer draws this frame; nothing when it has nothing to show.
    virtual void CollectWorldQuads(std::vector<WorldQuad>& out) const = 0;

    // Sets the enabled flag of every renderer on `root` and beneath it (inactive objects too).
    static void SetEnabledInChildren(SceneObject& root, bool enabled);
    // Sets the sorting layer / order of every renderer on `root` and beneath it.
    static void SetSortingLayerInChildren(SceneObject& root, const std::string& layerName);
    static void SetSortingOrderInChildren(SceneObject& root, int order);

    // Every renderer that is enabled on an object active in the hierarchy, in the order they were
    // enabled, into `out` (cleared first).
    static void CollectActiveRenderers(std::vector<Renderer*>& out);

    // Increases with each renderer made; breaks the last ties of the draw order.
    std::uint64_t GetCreationSequence() const { return sequence_; }

    void VisitFields(FieldVisitor& visitor) override;
    // Keep the list of active renderers; final so no renderer can drop out of it by accident.
    void OnEnable() final;
    void OnDisable() final;

protected:
    Renderer();

private:
    friend class WorldRecorder;

    std::unique_ptr<Material> instance_;
    std::uint64_t sequence_;
    std::uint64_t visibleFrame_ = 0;
    mutable std::uint64_t layerTableVersion_ = 0;
    mutable std::string cachedLayerName_;
    mutable int cachedLayerIndex_ = 0;
};

}  // namespace Engine
