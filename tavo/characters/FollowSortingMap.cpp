/*
 * Draws an object in the order or layer of the sorting map area it stands in, and tells Char the
 * map's scale and speed at that spot. Start records the renderers' own orders and registers with
 * the StateHandler, or picks a map itself if there is none. UpdateRenderers then asks
 * GetSortingMap for the map and writes to the renderers, unless a Lock call has set lockSorting.
 * SetDepth shifts the object from originalDepth_, which is recorded when UpdateSortingMap first
 * finds a map.
 */
#include "tavo/characters/FollowSortingMap.h"

#include "engine/render/Renderer.h"
#include "tavo/characters/Char.h"
#include "tavo/characters/SortingMap.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

SortingMap* FollowSortingMap::SceneSortingMap() {
    const SceneSettings* scene = KickStarter::sceneSettings();
    Engine::SceneObject* object = scene ? scene->sortingMap.Get() : nullptr;
    return object ? object->GetComponent<SortingMap>() : nullptr;
}

std::vector<Engine::Renderer*> FollowSortingMap::Renderers() const {
    std::vector<Engine::Renderer*> renderers;
    if (affectChildren) {
        GetSceneObject().GetComponentsInChildren(renderers);
    } else if (auto* own = GetComponent<Engine::Renderer>()) {
        renderers.push_back(own);
    }
    return renderers;
}

void FollowSortingMap::Start() {
    // SetDepth moves this object's transform, which on the root would move the character itself.
    // The return comes before registration.
    if (GetComponent<Char>()) {
        TavoDebug::LogWarning(
            "The 'Follow Sorting Map' component attached to the character '" + GetSceneObject().GetName() +
                " is on the character's root - it should instead be placed on their sprite child.  "
                "To prevent movement locking, the Follow Sorting Map has been disabled.",
            this);
        SetEnabled(false);
        return;
    }
    if (Renderers().empty()) {
        TavoDebug::LogWarning("FollowSortingMap on " + GetSceneObject().GetName() +
                                  " must be attached alongside a Renderer component.",
                              this);
    }
    // Stored in the order Renderers gives, since UpdateRenderers pairs offsets and renderers by
    // index.
    for (Engine::Renderer* renderer : Renderers())
        offsets_.push_back(renderer->GetSortingOrder());
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<IFollowSortingMap*>(this));
    else
        UpdateSortingMap();
    if (!GetSortingMap())
        TavoDebug::LogWarning(GetSceneObject().GetName() + " cannot find Sorting Map to follow!", this);
}

void FollowSortingMap::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<IFollowSortingMap*>(this));
}

void FollowSortingMap::UpdateSortingMap() {
    SortingMap* chosen = nullptr;
    if (followSortingMap)
        chosen = SceneSortingMap();
    else if (Engine::SceneObject* custom = customSortingMap.Get())
        chosen = custom->GetComponent<SortingMap>();
    // Finding no map keeps the cached one, and finding the same one needs no work.
    if (!chosen || chosen == sortingMap_.Get())
        return;
    sortingMap_ = Engine::Handle<SortingMap>(chosen);
    // Done once only, so a later change of map does not take an already shifted position as the
    // original.
    if (!depthSet_) {
        depthSet_ = true;
        depthAxis = SceneSettings::IsTopDown() ? DepthAxis::Y : DepthAxis::Z;
        const Engine::Transform& transform = GetTransform();
        // Local under a parent and world otherwise, the same choice SetDepth makes when it writes
        // the position.
        originalDepth_ = transform.GetParent() ? transform.GetLocalPosition() : transform.GetPosition();
    }
}

// A custom map is looked up directly, so the cached sortingMap_ matters only when following the
// scene's map.
SortingMap* FollowSortingMap::GetSortingMap() const {
    if (!followSortingMap) {
        Engine::SceneObject* custom = customSortingMap.Get();
        return custom ? custom->GetComponent<SortingMap>() : nullptr;
    }
    return sortingMap_.Get();
}

void FollowSortingMap::SetSortingMap(SortingMap* map) {
    // The cache is emptied as well, and UpdateSortingMap then finds nothing to put in it.
    if (!map) {
        customSortingMap = {};
        followSortingMap = false;
        sortingMap_ = {};
    } else if (map == SceneSortingMap()) {
        // The scene's own map is followed by flag instead of stored as custom, so a later update
        // picks up the map of the scene then current.
        followSortingMap = true;
    } else {
        customSortingMap = Engine::Handle<Engine::SceneObject>(&map->GetSceneObject());
        followSortingMap = false;
    }
    UpdateSortingMap();
}

void FollowSortingMap::UpdateRenderers() {
    SortingMap* map = GetSortingMap();
    if (lockSorting || !map || map->sortingAreas.empty())
        return;
    const std::vector<Engine::Renderer*> renderers = Renderers();
    if (renderers.empty())
        return;
    const int index = map->GetAreaIndex(GetTransform().GetPosition());
    const SortingArea& area = map->sortingAreas[static_cast<std::size_t>(index)];
    const bool byOrder = map->mapType == SortingMapType::OrderInLayer;
    if (byOrder)
        sortingOrder_ = area.order;
    else
        sortingLayer_ = area.layer;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (byOrder) {
            // An area order of 10 and a starting order of 2 give 12, which keeps the parts of one
            // sprite stacked. A renderer beyond the recorded ones gets no offset.
            const int offset = offsetOriginal && i < offsets_.size() ? offsets_[i] : 0;
            renderers[i]->SetSortingOrder(sortingOrder_ + offset);
        } else {
            renderers[i]->SetSortingLayerName(sortingLayer_);
        }
    }
}

void FollowSortingMap::SetDepth(int index) {
    const SceneSettings* scene = KickStarter::sceneSettings();
    if (!scene)
        return;
    sharedDepth_ = index;
    // On the Y axis a higher index moves down: with a separation of 0.1, index 2 puts y 0.2 below
    // originalDepth_.
    const Engine::Vector3 axis =
        depthAxis == DepthAxis::Z ? Engine::Vector3{0, 0, 1} : Engine::Vector3{0, -1, 0};
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 offset = axis * (scene->sharedLayerSeparationDistance * static_cast<float>(index));
    // Only the depth component moves: the character walks the object around in the plane.
    Engine::Vector3 position = transform.GetParent() ? transform.GetLocalPosition() : transform.GetPosition();
    if (depthAxis == DepthAxis::Z)
        position.z = originalDepth_.z + offset.z;
    else
        position.y = originalDepth_.y + offset.y;
    if (transform.GetParent())
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
}

// Only the first renderer takes the order, but the lock stops map sorting for all of them. Without
// a renderer the lock is not set.
void FollowSortingMap::LockSortingOrder(int order) {
    const std::vector<Engine::Renderer*> renderers = Renderers();
    if (renderers.empty())
        return;
    lockSorting = true;
    renderers.front()->SetSortingOrder(order);
}

void FollowSortingMap::LockSortingLayer(const std::string& layer) {
    const std::vector<Engine::Renderer*> renderers = Renderers();
    if (renderers.empty())
        return;
    lockSorting = true;
    renderers.front()->SetSortingLayerName(layer);
}

// Map scales are percentages, so 50 gives 0.5. The 0 for no scaling is a signal that
// Char::_LateUpdate skips.
float FollowSortingMap::GetLocalScale() const {
    const SortingMap* map = GetSortingMap();
    if (!map || !map->affectScale)
        return 0.0f;
    return map->GetScale(GetTransform().GetPosition()) / 100.0f;
}

// Returns 1 when the map does not affect speed, because the result serves as a factor.
float FollowSortingMap::GetLocalSpeed() const {
    const SortingMap* map = GetSortingMap();
    if (!map || !map->affectSpeed)
        return 1.0f;
    return map->GetScale(GetTransform().GetPosition()) / 100.0f;
}

// The cached map, offsets and original depth are not listed; Start and UpdateSortingMap work them
// out again.
void FollowSortingMap::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("lockSorting", lockSorting);
    v.Field("affectChildren", affectChildren);
    v.Field("followSortingMap", followSortingMap);
    v.Field("customSortingMap", customSortingMap);
    v.Field("offsetOriginal", offsetOriginal);
    v.Field("depthAxis", depthAxis);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::FollowSortingMap::DepthAxis>::Names() {
    static constexpr EnumName names[] = {{0, "Y"}, {1, "Z"}};
    return names;
}
}  // namespace Engine
