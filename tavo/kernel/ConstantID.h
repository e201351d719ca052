#pragma once
// ConstantID: the persistent integer ID (0 = not set) of a scene object that is remembered or
// referred to from saved data. It registers with the main loop's ConstantIDManager when enabled
// and again when it starts, and unregisters when disabled. Remember components derive from it.
//
// ConstantIDManager: the registry of enabled ConstantID components, with the lookups by ID.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/Registry.h"

namespace Engine {
class ContentStore;
}

namespace Tavo {

class ConstantID : public Engine::Component {
public:
    enum class AutoManual : int { Automatic = 0, Manual = 1 };

    int constantID = 0;
    bool retainInPrefab = false;
    AutoManual autoManual = AutoManual::Automatic;

    // The remember record of the object; the base writes nothing.
    virtual std::string SaveData() { return {}; }
    virtual void LoadData(const std::string& stringData) { (void)stringData; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The object below the scene's roots (inactive ones included) whose ConstantID has that value;
    // nullptr for 0 or when none has it. Works before the scene's objects are activated.
    static Engine::SceneObject* FindInScene(int value, const Engine::Scene& scene);
};

// Lets the content store resolve {"id": N} references of scene files and templates to the object
// with that constant ID.
void InstallConstantIdResolver(Engine::ContentStore& store);

class ConstantIDManager {
public:
    void Register(ConstantID& constantID) { constantIDs_.Add(&constantID); }
    void Unregister(ConstantID& constantID) { constantIDs_.Remove(&constantID); }
    const Registry<ConstantID>& ConstantIDs() const { return constantIDs_; }
    Registry<ConstantID>& ConstantIDs() { return constantIDs_; }

    // With sub-scenes open and priority asked, the registered components with that ID that survive
    // scene changes or lie in the active scene are tried first; otherwise the first registered one
    // with that ID. nullptr when none.
    ConstantID* GetConstantID(int value, bool prioritisePersistentOrMainScene) const;

    // The same, for the first T on an object with that ID.
    template <class T>
    T* GetComponent(int value, bool prioritisePersistentOrMainScene) const {
        if (value == 0)
            return nullptr;
        if (prioritisePersistentOrMainScene && SubScenesAreOpen()) {
            for (ConstantID* id : Matches(value)) {
                if (IsPersistentOrInActiveScene(*id)) {
                    if (T* found = id->GetSceneObject().template GetComponent<T>())
                        return found;
                }
            }
        }
        for (ConstantID* id : Matches(value)) {
            if (T* found = id->GetSceneObject().template GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    // Without open sub-scenes, as above with priority. With sub-scenes: when sceneOnlyPrioritises
    // the matches in `scene` are tried first, then any match; otherwise only matches in `scene`.
    template <class T>
    T* GetComponent(int value, const Engine::Scene* scene, bool sceneOnlyPrioritises) const {
        if (!SubScenesAreOpen())
            return GetComponent<T>(value, true);
        for (ConstantID* id : Matches(value)) {
            if (id->GetSceneObject().GetScene() == scene) {
                if (T* found = id->GetSceneObject().template GetComponent<T>())
                    return found;
            }
        }
        return sceneOnlyPrioritises ? GetComponent<T>(value, false) : nullptr;
    }

    // Every T on objects with that ID (in `scene` only when sub-scenes are open and a scene is
    // given).
    template <class T>
    std::vector<T*> GetComponents(int value, const Engine::Scene* scene = nullptr) const {
        std::vector<T*> result;
        const bool limitToScene = scene && SubScenesAreOpen();
        for (ConstantID* id : Matches(value)) {
            if (limitToScene && id->GetSceneObject().GetScene() != scene)
                continue;
            id->GetSceneObject().template GetComponents<T>(result);
        }
        return result;
    }

    // Every T on registered objects of that scene.
    template <class T>
    std::vector<T*> GetComponents(const Engine::Scene& scene) const {
        std::vector<T*> result;
        for (ConstantID* id : constantIDs_.Items()) {
            if (id->GetSceneObject().GetScene() == &scene)
                id->GetSceneObject().template GetComponents<T>(result);
        }
        return result;
    }

    // Every T on registered objects that survive scene changes and are neither a player nor inside
    // one.
    template <class T>
    std::vector<T*> GetPersistentButNotPlayerComponents() const {
        std::vector<T*> result;
        for (ConstantID* id : constantIDs_.Items()) {
            const Engine::SceneObject& object = id->GetSceneObject();
            if (object.SurvivesSceneChanges() && !IsPlayerOrInsideOne(object))
                object.template GetComponents<T>(result);
        }
        return result;
    }

private:
    std::vector<ConstantID*> Matches(int value) const;
    static bool SubScenesAreOpen();
    static bool IsPersistentOrInActiveScene(const ConstantID& id);
    static bool IsPlayerOrInsideOne(const Engine::SceneObject& object);

    Registry<ConstantID> constantIDs_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ConstantID::AutoManual> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Automatic"}, {1, "Manual"}};
        return names;
    }
};
}  // namespace Engine
