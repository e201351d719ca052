// The four engine passes of the main loop. The order of work inside each pass is part of the
// framework's contract; every step below names the switch that turns it off.

#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/PlayerMovement.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/kernel/services/SpeechServices.h"

namespace Tavo {

// Visits the registered characters, leaving out the player while playerIsOff_ is set. The match is
// by address: with the switch clear, or with no player present, the pointer is null and equals no
// character's address, so nobody is skipped. Update, LateUpdate and FixedUpdate all go through
// here, so the one switch stops the player's share of all three passes.
template <class F>
void StateHandler::ForEachCharacter(F&& visit) {
    const IChar* player = playerIsOff_ ? KickStarter::player<IChar>() : nullptr;
    characters_.ForEach([&](IChar& character) {
        if (&character != player)
            visit(character);
    });
}

void StateHandler::Update() {
    if (!CanRun())
        return;
    const SettingsManager* settings = KickStarter::settingsManager();
    auto* menus = KickStarter::playerMenus<IPlayerMenus>();

    // 1. While loading only the loading menus update.
    if (IsLoading()) {
        if (!menuIsOff_ && menus)
            menus->UpdateLoadingMenus();
        // Everything below, including the steps that have no switch such as draggables and sounds,
        // stands still until loading ends.
        return;
    }

    // 2. Input and conversation input.
    auto* input = KickStarter::playerInput<IPlayerInput>();
    if (!inputIsOff_) {
        if (input) {
            if (gameState() == GameState::DialogOptions)
                input->DetectConversationInputs();
            input->UpdateInput();
            input->UpdateDirectInput(IsInGameplay());
        }
        // The state is asked for again after the input calls, so a pause that input has just
        // started already holds back the QTE in this frame.
        if (gameState() != GameState::Paused) {
            if (auto* qte = KickStarter::playerQTE<IPlayerQTE>())
                qte->UpdateQTE();
        }
    }

    // 3. Speech.
    if (auto* dialog = KickStarter::dialog<IDialog>())
        dialog->_Update();

    // 4. The interaction label.
    auto* interaction = KickStarter::playerInteraction<IPlayerInteraction>();
    // Not covered by interactionIsOff_, which stops only steps 7 and 12; the label keeps updating
    // while interaction is off.
    if (interaction)
        interaction->UpdateInteractionLabel();

    // 5. Cursor and hotspot icons.
    if (!cursorIsOff_) {
        if (auto* cursor = KickStarter::playerCursor<IPlayerCursor>())
            cursor->UpdateCursor();
        if (settings) {
            const IPlayer* player = KickStarter::player<IPlayer>();
            hotspots_.ForEach([&](IHotspot& hotspot) {
                // UpdateUnhandledVisibility is called only when both settings hold, because the &&
                // stops at the first false. When it answers false, the return leaves the lambda
                // alone: this hotspot gets no icon or proximity update and the loop goes on to the
                // next one.
                if (settings->interactionMethod == Tavo_InteractionMethod::ChooseInteractionThenHotspot &&
                    settings->hideUnhandledHotspots && !hotspot.UpdateUnhandledVisibility()) {
                    return;
                }
                if (settings->hotspotIconDisplay != HotspotIconDisplay::Never) {
                    hotspot.UpdateIcon();
                    // World-space icons are drawn here with true. Screen-space ones wait for
                    // OnImmediateDraw, which passes false, so a hotspot's icon is drawn by one
                    // pass and not both.
                    if (settings->hotspotDrawing == ScreenWorld::WorldSpace)
                        hotspot.DrawHotspotIcon(true);
                }
                if (settings->hotspotDetection == HotspotDetection::PlayerVicinity &&
                    settings->placeDistantHotspotsOnSeparateLayer && player) {
                    hotspot.UpdateProximity(player->GetHotspotDetector());
                }
            });
        }
    }

    // 6. Menu input; on a touch screen a touch reaches the menus before interaction handles it.
    if (!menuIsOff_ && menus) {
        menus->CheckForInput();
        // menuIsOff_ is tested a second time so that menus switched off during CheckForInput are
        // not updated. On a touch screen with the mouse state other than Normal, UpdateAllMenus
        // runs here and again in step 9, twice in one frame.
        if (!menuIsOff_ && settings && settings->IsTouch() && input &&
            input->GetMouseState() != MouseState::Normal) {
            menus->UpdateAllMenus();
        }
    }

    // 7. Interaction and highlights.
    if (!interactionIsOff_) {
        if (interaction)
            interaction->UpdateInteraction();
        highlights_.ForEach([](IHighlight& highlight) { highlight._Update(); });
        if (settings && settings->hotspotDetection == HotspotDetection::MouseOver &&
            settings->scaleHighlightWithMouseProximity) {
            // Asked once before the loop, so all hotspots receive the same answer within a frame.
            const bool inGameplay = IsInGameplay();
            hotspots_.ForEach([inGameplay](IHotspot& hotspot) { hotspot.SetProximity(inGameplay); });
        }
    }

    // 8. Triggers.
    if (!triggerIsOff_)
        triggers_.ForEach([](ITrigger& trigger) { trigger._Update(); });

    // 9. Menus.
    if (!menuIsOff_ && menus)
        menus->UpdateAllMenus();

    // 10. Draggable objects (not switchable).
    dragBases_.ForEach([](IDragBase& dragBase) { dragBase.UpdateMovement(); });

    // 11. Player movement, only during gameplay.
    if (!movementIsOff_ && IsInGameplay() && settings && settings->movementMethod != MovementMethod::None) {
        // IsInGameplay() is evaluated after input, triggers and menus have run, so if one of them
        // has just ended gameplay, the player already stops moving in this frame.
        if (auto* movement = KickStarter::playerMovement<IPlayerMovement>())
            movement->UpdatePlayerMovement();
    }

    // 12. Inventory interaction.
    if (!interactionIsOff_ && interaction)
        interaction->UpdateInventory();

    // 13. Visibility limits, then sounds.
    limitVisibilitys_.ForEach([](ILimitVisibility& limit) { limit._Update(); });
    sounds_.ForEach([](ISound& sound) { sound._Update(); });

    // 14. Characters.
    ForEachCharacter([](IChar& character) { character._Update(); });

    // 15. Cameras.
    if (!cameraIsOff_)
        cameras_.ForEach([](ICamera& camera) { camera._Update(); });
}

void StateHandler::LateUpdate() {
    // Tests for the loading scene rather than IsLoading(), so a load that happens outside that
    // scene still gets its late updates, although Update has returned early.
    if (!CanRun() || IsInLoadingScene())
        return;

    ForEachCharacter([](IChar& character) { character._LateUpdate(); });
    if (!cameraIsOff_) {
        if (auto* camera = KickStarter::mainCamera<IMainCamera>())
            camera->_LateUpdate();
    }
    parallax2Ds_.ForEach([](IParallax2D& parallax) { parallax.UpdateOffset(); });
    sortingMaps_.ForEach([](ISortingMap& sortingMap) { sortingMap.UpdateSimilarFollowers(); });
    if (auto* dialog = KickStarter::dialog<IDialog>())
        dialog->_LateUpdate();

    // A state that came and went within the frame is never announced.
    const GameState state = gameState();
    // Compares with the state seen by the previous LateUpdate. If Paused is entered and left
    // between two calls, both readings are equal and no event is raised.
    if (state != previousUpdateState_) {
        const GameState previous = previousUpdateState_;
        // Stored before the event is raised, so listeners run with the new state already recorded.
        // It is stored without an event manager too, so a change missed that way is not announced
        // later.
        previousUpdateState_ = state;
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnChangeGameState(previous, state);
    }
}

void StateHandler::FixedUpdate() {
    if (!CanRun() || IsInLoadingScene())
        return;

    ForEachCharacter([](IChar& character) { character._FixedUpdate(); });
    dragBases_.ForEach([](IDragBase& dragBase) { dragBase._FixedUpdate(); });
    if (auto* input = KickStarter::playerInput<IPlayerInput>())
        input->_FixedUpdate();
}

void StateHandler::OnImmediateDraw() {
    if (!CanRun())
        return;
    const SettingsManager* settings = KickStarter::settingsManager();
    auto* menus = KickStarter::playerMenus<IPlayerMenus>();
    auto* camera = KickStarter::mainCamera<IMainCamera>();

    // The normal drawing order is icons, drag line and arrows, menus, software cursor, then fade
    // and borders. Immediate drawing paints in call order, so moving a call changes what covers
    // what.
    if (!IsLoading()) {
        const auto* saveSystem = KickStarter::saveSystem<ISaveSystem>();
        // A save screenshot leaves out the hotspot and grab icons only; the menu and cursor calls
        // further down do not test for it.
        if (!cursorIsOff_ && !(saveSystem && saveSystem->IsTakingSaveScreenshot())) {
            if (settings && settings->hotspotIconDisplay != HotspotIconDisplay::Never &&
                settings->hotspotDrawing == ScreenWorld::ScreenSpace) {
                hotspots_.ForEach([](IHotspot& hotspot) { hotspot.DrawHotspotIcon(false); });
            }
            if (IsInGameplay())
                dragBases_.ForEach([](IDragBase& dragBase) { dragBase.DrawGrabIcon(); });
        }
        if (!inputIsOff_) {
            if (auto* input = KickStarter::playerInput<IPlayerInput>()) {
                if (gameState() == GameState::DialogOptions)
                    input->DetectConversationNumerics();
                input->DrawDragLine();
            }
            arrowPrompts_.ForEach([](IArrowPrompt& arrowPrompt) { arrowPrompt.DrawArrows(); });
        }
        if (!menuIsOff_ && menus)
            menus->DrawMenus();
        if (!cursorIsOff_) {
            const auto* cursorManager = KickStarter::cursorManager<ICursorManager>();
            // With any other rendering mode, or without a cursor manager, nothing is drawn for the
            // cursor in this pass.
            if (cursorManager && cursorManager->GetCursorRendering() == CursorRendering::Software) {
                if (auto* cursor = KickStarter::playerCursor<IPlayerCursor>())
                    cursor->DrawCursor();
            }
        }
        if (!cameraIsOff_ && camera) {
            camera->DrawCameraFade();
            camera->DrawBorders();
        }
        return;
    }

    const bool inLoadingScene = IsInLoadingScene();
    // While loading, the fade comes before the menus, the reverse of normal play, so that it does
    // not paint over them. In the loading scene itself there is no fade, but the borders below are
    // still drawn.
    if (!cameraIsOff_ && !inLoadingScene && camera)
        camera->DrawCameraFade();
    if (!menuIsOff_ && menus) {
        if (inLoadingScene) {
            menus->DrawLoadingMenus();
        } else {
            menus->DrawMenus();
        }
    }
    if (!cameraIsOff_ && camera)
        camera->DrawBorders();
}

}  // namespace Tavo
