/*
 * Builds a list of status lines from the running game and draws it as a movable window in the
 * immediate drawing pass. Each draw first follows the pointer, then gathers the lines, sizes the
 * window to fit them, clamps its offset to the screen and stores the resulting rectangle. The next
 * frame's press is tested against that stored rectangle, so the drag always works on the window as
 * last drawn. Services that are absent simply leave their lines out.
 */
#include "tavo/display/StatusBox.h"

#include <algorithm>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/display/MainCameraViews.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/save/Options.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {
namespace {

// Splits a multi-line text into single entries, because the window gives each entry one row and
// computes its height from their number. Blank lines are dropped so they take up no row.
void AppendStatusText(std::vector<std::string>& lines, const std::string& text) {
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty())
            lines.push_back(line);
    }
}

}  // namespace

StatusBox::StatusBox() {
    UsePasses(Engine::FramePass::ImmediateDraw);
}

std::vector<std::string> StatusBox::StatusLines() {
    std::vector<std::string> lines{"Tavo status"};
    StateHandler* handler = KickStarter::stateHandler();
    if (handler)
        lines.push_back(std::string("Current game state: ") + GameStateName(handler->gameState()));
    const SettingsManager* settings = KickStarter::settingsManager();
    if (Options* options = KickStarter::options(); settings && settings->useProfiles && options)
        lines.push_back("Current profile ID: " + std::to_string(options->GetActiveProfileID()));
    if (auto* player = KickStarter::player<IPlayer>())
        lines.push_back("Current player: " + player->GetName());
    Engine::SceneObject* camera = nullptr;
    Engine::SceneObject* transitionFrom = nullptr;
    // No camera line appears when the views can't be read; "None" means they were read but hold no
    // camera.
    if (ReadMainCameraViews(camera, transitionFrom)) {
        lines.push_back("Current camera: " + (camera ? camera->GetName() : std::string("None")));
        if (transitionFrom)
            lines.push_back("Transitioning from: " + transitionFrom->GetName());
    }
    // The handler is tested again here, since without one the state is unknown and the
    // conversation is left out.
    if (const Dialog* dialog = KickStarter::dialog();
        dialog && handler && handler->gameState() == GameState::DialogOptions) {
        if (const Engine::Component* conversation = dialog->GetActiveConversation())
            lines.push_back("Conversation: " + conversation->GetSceneObject().GetName());
    }
    if (auto* manager = KickStarter::actionListManager<ActionListManager>())
        AppendStatusText(lines, manager->DrawStatus());
    if (auto* assets = KickStarter::actionListAssetManager<ActionListAssetManager>())
        AppendStatusText(lines, assets->DrawStatus());
    if (auto* manager = KickStarter::actionListManager<ActionListManager>();
        manager && manager->IsGameplayBlocked())
        lines.emplace_back("Gameplay is blocked");
    return lines;
}

void StatusBox::FollowDrag(const Engine::InputState& input) {
    const Engine::Vector2 pointer = input.MousePosition();
    // The pressing frame only records the pointer, so the window doesn't jump to it. From then on
    // the drag continues even when the pointer leaves the rectangle.
    if (input.GetMouseButtonDown(0) && debugWindowRect.Contains(pointer)) {
        isDragging_ = true;
        lastPointer_ = pointer;
        return;
    }
    if (!isDragging_)
        return;
    if (!input.GetMouseButton(0)) {
        isDragging_ = false;
        return;
    }
    // The offset grows downwards while the pointer's y grows upwards.
    windowOffset_.x += pointer.x - lastPointer_.x;
    // A pointer going from y 500 to y 480 adds 20 to the offset, which puts the window 20 pixels
    // lower.
    windowOffset_.y -= pointer.y - lastPointer_.y;
    lastPointer_ = pointer;
}

void StatusBox::DrawDebugWindow() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->showActiveActionLists != DebugWindowDisplays::EditorAndBuild)
        return;
    FollowDrag(Engine::Input::Current().State());
    const std::vector<std::string> lines = StatusLines();
    // Four lines need 4 * 21 + 8 = 92 pixels: the rows plus a margin of 4 above and below.
    const float height = kLineHeight * static_cast<float>(lines.size()) + 8.0f;
    const float screenWidth = static_cast<float>(Engine::Screen::Width());
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    // Kept on screen, so a window dragged to an edge can always be dragged back.
    windowOffset_.x = std::clamp(windowOffset_.x, 0.0f, std::max(0.0f, screenWidth - kWindowWidth));
    // The inner max keeps the upper bound from falling below 0 when the window is larger than the
    // screen, as std::clamp requires ordered bounds.
    windowOffset_.y = std::clamp(windowOffset_.y, 0.0f, std::max(0.0f, screenHeight - height));
    const float top = screenHeight - windowOffset_.y;
    const float left = windowOffset_.x;
    debugWindowRect = {left, top - height, kWindowWidth, height};
    Engine::ImmediateDraw::DrawTexture(debugWindowRect, nullptr, Engine::Color{0, 0, 0, 0.7f});
    // Rows are placed by their lower edge, going down. On a 1080-pixel-high screen with offset 0
    // and four lines, the first row is at 1080 - 4 - 21 = 1055 and the last at 992, 4 above the
    // window's bottom at 988.
    float y = top - 4.0f - kLineHeight;
    for (const std::string& line : lines) {
        Engine::ImmediateDraw::DrawLabel({left + 6, y, kWindowWidth - 12, kLineHeight}, line,
                                         Engine::Color::White(), kLineHeight * 0.75f);
        y -= kLineHeight;
    }
}

}  // namespace Tavo
