#include "tavo/display/StatusBox.h"

#include <sstream>

#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {
namespace {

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
    if (auto* player = KickStarter::player<IPlayer>())
        lines.push_back("Current player: " + player->GetName());
    if (auto* manager = KickStarter::actionListManager<ActionListManager>())
        AppendStatusText(lines, manager->DrawStatus());
    if (auto* assets = KickStarter::actionListAssetManager<ActionListAssetManager>())
        AppendStatusText(lines, assets->DrawStatus());
    if (auto* manager = KickStarter::actionListManager<ActionListManager>();
        manager && manager->IsGameplayBlocked())
        lines.emplace_back("Gameplay is blocked");
    return lines;
}

void StatusBox::DrawDebugWindow() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->showActiveActionLists != DebugWindowDisplays::EditorAndBuild)
        return;
    const std::vector<std::string> lines = StatusLines();
    const float height = kLineHeight * static_cast<float>(lines.size()) + 8.0f;
    const float top = static_cast<float>(Engine::Screen::Height());
    debugWindowRect = {0, top - height, kWindowWidth, height};
    Engine::ImmediateDraw::DrawTexture(debugWindowRect, nullptr, Engine::Color{0, 0, 0, 0.7f});
    float y = top - 4.0f - kLineHeight;
    for (const std::string& line : lines) {
        Engine::ImmediateDraw::DrawLabel({6, y, kWindowWidth - 12, kLineHeight}, line, Engine::Color::White(),
                                         kLineHeight * 0.75f);
        y -= kLineHeight;
    }
}

}  // namespace Tavo
