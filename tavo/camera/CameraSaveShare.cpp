/*
 * Carries the main camera's state between the running game and the player's record. The share
 * object registers with the save system and forwards its calls to MainCamera::SaveData and
 * LoadData, which are defined here as well. Cameras are stored as constant IDs, with 0 for none,
 * and looked up again on loading. Loading clears the running state first, then restores shake,
 * cameras, position and split screen in that order.
 */
#include "tavo/camera/CameraSaveShare.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveData.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

namespace {

// A camera without a ConstantID component also gives 0, so it cannot be found again on loading.
int ConstantIDOfCamera(const _Camera* camera) {
    if (!camera)
        return 0;
    const ConstantID* id = camera->GetComponent<ConstantID>();
    return id ? id->constantID : 0;
}

_Camera* CameraWithConstantID(int id) {
    if (id == 0)
        return nullptr;
    StateHandler* handler = KickStarter::stateHandler();
    return handler ? handler->GetConstantIDManager().GetComponent<_Camera>(id, true) : nullptr;
}

}  // namespace

// The save system was handed a reference to this object, so it must be unregistered before the
// object goes.
CameraSaveShare::~CameraSaveShare() {
    Detach();
}

// Without a save system the flag stays false, which lets EnsureAttached try again later.
void CameraSaveShare::Attach() {
    if (SaveSystem* saveSystem = KickStarter::saveSystem()) {
        saveSystem->RegisterShare(*this, kOrder);
        attached_ = true;
    }
}

void CameraSaveShare::Detach() {
    if (!attached_)
        return;
    // Cleared even if the save system has already gone, since there is then nothing to unregister
    // from.
    attached_ = false;
    if (SaveSystem* saveSystem = KickStarter::saveSystem())
        saveSystem->UnregisterShare(*this);
}

void CameraSaveShare::Save(SaveData&, PlayerData& player) {
    camera_.SaveData(player);
}

void CameraSaveShare::Load(const SaveData&, const PlayerData* player, const SelectiveLoad&) {
    // Without a player record the camera is left untouched. Loads through the share always ask for
    // a snap.
    if (player)
        camera_.LoadData(*player, true);
}

void MainCamera::SaveData(PlayerData& record) {
    record.lastNavCamera = ConstantIDOfCamera(lastNavCamera.Get());
    record.lastNavCamera2 = ConstantIDOfCamera(lastNavCamera2.Get());

    // With no intensity left, the shake is stopped and stored as zeros, which LoadData takes as no
    // shake.
    if (shakeIntensity <= 0.0f) {
        StopShaking();
        record.shakeIntensity = 0.0f;
        record.shakeDuration = 0.0f;
        record.shakeEffect = 0;
    } else {
        record.shakeIntensity = shakeIntensity;
        record.shakeDuration = shakeDuration;
        record.shakeEffect = static_cast<int>(shakeEffect);
    }

    // The attached camera's place is preferred to the main camera's own, so a save made during a
    // transition records the camera being moved to rather than a point on the way.
    const Engine::Transform* placed = &GetTransform();
    if (_Camera* attached = attachedCamera.Get()) {
        record.gameCamera = ConstantIDOfCamera(attached);
        const Engine::Scene* active = Engine::World::Instance().GetActiveScene();
        // This only warns; the ID and the place are still written.
        if (active && attached->GetSceneObject().GetScene() != active) {
            TavoDebug::LogWarning("Cannot save the active camera '" + attached->GetSceneObject().GetName() +
                                      "' as it is not in the active scene.",
                                  &GetSceneObject());
        }
        placed = &attached->GetTransform();
    } else {
        record.gameCamera = 0;
    }
    const Engine::Vector3 position = placed->GetPosition();
    const Engine::Vector3 angles = placed->GetEulerAngles();
    record.mainCameraLocX = position.x;
    record.mainCameraLocY = position.y;
    record.mainCameraLocZ = position.z;
    record.mainCameraRotX = angles.x;
    record.mainCameraRotY = angles.y;
    record.mainCameraRotZ = angles.z;

    record.isSplitScreen = isSplitScreen;
    // Without a split screen the other split fields keep their earlier values, which does no harm
    // because LoadData reads them only when isSplitScreen is set.
    if (isSplitScreen) {
        // The record has no field for the orientation itself. An overlay is recognized by its
        // rectangle, so the other branch must set all four rectangle values to 0.
        if (splitOrientation == CameraSplitOrientation::Overlay) {
            record.splitIsVertical = false;
            record.overlayRectX = overlayRect.x;
            record.overlayRectY = overlayRect.y;
            record.overlayRectWidth = overlayRect.width;
            record.overlayRectHeight = overlayRect.height;
            record.isTopLeftSplit = false;
            record.splitAmountMain = overlayDepthBackup;
            record.splitAmountOther = 0.0f;
        } else {
            record.overlayRectX = record.overlayRectY = record.overlayRectWidth = record.overlayRectHeight =
                0.0f;
            record.splitIsVertical = splitOrientation == CameraSplitOrientation::Vertical;
            record.isTopLeftSplit = isTopLeftSplit;
            record.splitAmountMain = splitAmountMain;
            record.splitAmountOther = splitAmountOther;
        }
        record.splitCameraID = ConstantIDOfCamera(splitCamera.Get());
    }
}

void MainCamera::LoadData(const PlayerData& record, bool snapCamera) {
    // The old split and shake are ended first so that they do not carry over when the record has
    // none.
    RemoveSplitScreen();
    StopShaking();
    if (record.shakeIntensity > 0.0f && record.shakeDuration > 0.0f)
        Shake(record.shakeIntensity, record.shakeDuration,
              static_cast<CameraShakeEffect>(record.shakeEffect));

    if (_Camera* saved = CameraWithConstantID(record.gameCamera)) {
        // An already attached camera is moved and attached anew only when a snap is asked for.
        if (saved != attachedCamera.Get() || snapCamera) {
            saved->MoveCameraInstant();
            SetGameCamera(saved, 0.0f, MoveMethod::Linear, nullptr, false, true);
        } else {
            SetGameCamera(saved, 0.0f, MoveMethod::Linear, nullptr, false, false);
        }
    } else {
        attachedCamera = nullptr;
    }
    // Set after SetGameCamera so that the saved values stand, whatever that call does to these
    // fields. The mode and timers below likewise end any running transition.
    lastNavCamera = CameraWithConstantID(record.lastNavCamera);
    lastNavCamera2 = CameraWithConstantID(record.lastNavCamera2);
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = 0.0f;
    transitionTimer = 0.0f;

    const SettingsManager* settings = KickStarter::settingsManager();
    // The saved place is applied only if player switching is off or there are no settings.
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow) {
        GetTransform().SetPosition({record.mainCameraLocX, record.mainCameraLocY, record.mainCameraLocZ});
        GetTransform().SetEulerAngles({record.mainCameraRotX, record.mainCameraRotY, record.mainCameraRotZ});
        ResetProjection();
    }
    SnapToAttached();

    // Comes last because it needs the attached camera restored above. If either camera cannot be
    // found, the split stays removed.
    if (record.isSplitScreen) {
        _Camera* split = CameraWithConstantID(record.splitCameraID);
        _Camera* attached = attachedCamera.Get();
        // A rectangle of 0, 0, 0, 0 means a plain split, while one such as 0.7, 0.7, 0.3, 0.3
        // brings back the overlay.
        const bool noOverlay = record.overlayRectX == 0.0f && record.overlayRectY == 0.0f &&
                               record.overlayRectWidth == 0.0f && record.overlayRectHeight == 0.0f;
        if (split && attached) {
            if (noOverlay) {
                SetSplitScreen(attached, split,
                               record.splitIsVertical ? CameraSplitOrientation::Vertical
                                                      : CameraSplitOrientation::Horizontal,
                               record.isTopLeftSplit, record.splitAmountMain, record.splitAmountOther);
            } else {
                SetBoxOverlay(split, {record.overlayRectX, record.overlayRectY, record.overlayRectWidth,
                                      record.overlayRectHeight});
            }
        }
    }
}

}  // namespace Tavo
