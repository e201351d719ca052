/*
 * Picks the scene's path-finding engine and owns it. ResetEngine turns the scene settings into a
 * class name, keeps a matching engine or has NavigationEngineFactory make one, and resets a new
 * one on the scene's mesh. Each way out of it leaves navigationEngine set, if need be to the
 * straight-line base class.
 */
#include "tavo/navigation/NavigationManager.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/navigation/NavigationEnums.h"
#include "tavo/navigation/NavigationMesh.h"

namespace Tavo {

NavigationMesh* NavigationManager::SceneNavMesh() {
    const SceneSettings* settings = KickStarter::sceneSettings();
    Engine::SceneObject* object = settings ? settings->navMesh.Get() : nullptr;
    return object ? object->GetComponent<NavigationMesh>() : nullptr;
}

// The argument plays no part; ResetEngine looks the mesh up through SceneNavMesh.
void NavigationManager::OnAwake(NavigationMesh* defaultNavMesh) {
    (void)defaultNavMesh;
    ResetEngine();
}

void NavigationManager::ResetEngine() {
    const SceneSettings* settings = KickStarter::sceneSettings();
    // Without scene settings the 2D polygon engine is assumed.
    const int method =
        settings ? settings->navigationMethod : static_cast<int>(Tavo_NavigationMethod::PolygonCollider);
    std::string className;
    if (method == static_cast<int>(Tavo_NavigationMethod::Custom)) {
        className = settings ? settings->customNavigationClass : std::string();
        // Must be caught before the name comparison below, since find reports an empty string as
        // present in any name.
        if (className.empty()) {
            TavoDebug::LogError(
                "Could not initialise navigation - a custom script must be assigned if the Pathfinding "
                "method is set "
                "to Custom.");
            navigationEngine = std::make_unique<NavigationEngine>();
            return;
        }
    } else {
        className = std::string("NavigationEngine_") + NavigationMethodName(method);
    }
    // A kept engine is not reset again, so its built state survives.
    if (navigationEngine && navigationEngine->ClassName().find(className) != std::string::npos)
        return;
    navigationEngine = NavigationEngineFactory::Create(className);
    if (!navigationEngine) {
        // The base class is named "NavigationEngine", which does not contain
        // "NavigationEngine_PolygonCollider", so a later ResetEngine tries the factory again.
        navigationEngine = std::make_unique<NavigationEngine>();
        // The 3D methods have no engine here; that only matters when the scene has a mesh.
        if (method != static_cast<int>(Tavo_NavigationMethod::Custom) && !SceneNavMesh())
            return;
        TavoDebug::LogError("Could not initialise navigation - there is no navigation engine named " +
                                className + "; characters will walk in straight lines.",
                            this);
        return;
    }
    navigationEngine->OnReset(SceneNavMesh());
}

bool NavigationManager::EngineNeedsMesh() const {
    return navigationEngine && navigationEngine->RequiresNavMeshGameObject();
}

}  // namespace Tavo
