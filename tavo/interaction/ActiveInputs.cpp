/*
 * Turns the enabled flags of the active inputs into text and back, and tests one input per call to
 * start its action list. Loading changes the given inputs in place by ID, so an input that the
 * text does not name keeps its current state.
 */
#include "tavo/interaction/ActiveInputs.h"

#include <charconv>

#include "engine/input/Input.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

namespace {

// Succeeds only when the whole text is one integer. from_chars stops at the first character it
// cannot use, so "12x" leaves ptr short of end and is refused, as are a leading space or plus and
// a value too large for int.
bool ParseActiveInputInt(std::string_view text, int& value) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::string CreateActiveInputsSaveData(const std::vector<ActiveInput>& inputs) {
    std::string text;
    for (const ActiveInput& input : inputs) {
        if (!text.empty())
            text += "|";
        text += std::to_string(input.ID) + ":" + (input.IsEnabled() ? "1" : "0");
    }
    return text;
}

void LoadActiveInputsSaveData(std::vector<ActiveInput>& inputs, const std::string& text) {
    if (text.empty())
        return;
    std::size_t start = 0;
    // The bound is inclusive so that text ending in "|" still yields its last, empty piece, which
    // is then reported as malformed. For "1:1|2:0" the pieces start at 0 and 4; start then becomes
    // 8, past the size of 7, and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view piece(text.data() + start, end - start);
        const std::size_t colon = piece.find(':');
        int id = 0;
        int state = 0;
        if (colon == std::string_view::npos || !ParseActiveInputInt(piece.substr(0, colon), id) ||
            !ParseActiveInputInt(piece.substr(colon + 1), state) || (state != 0 && state != 1)) {
            TavoDebug::LogWarning("Active inputs: skipped the malformed saved entry '" + std::string(piece) +
                                  "' (expected ID:0 or ID:1).");
        } else {
            for (ActiveInput& input : inputs) {
                if (input.ID == id)
                    input.SetEnabled(state == 1);
            }
        }
        start = end + 1;
    }
}

bool TestForActiveInput(ActiveInput& input, IInputControl& control, GameState state) {
    if (!input.IsEnabled())
        return false;
    bool fired = false;
    if (input.inputType == SimulateInputType::Button) {
        fired = input.buttonType == ActiveInput::ButtonType::OnButtonDown
                    ? control.InputGetButtonDown(input.inputName)
                    : control.InputGetButtonUp(input.inputName);
    } else {
        const float value = control.InputGetAxis(input.inputName);
        // The sign of the threshold picks the direction: 0.2 fires above 0.2 and -0.2 fires below
        // -0.2. A value equal to the threshold does not fire.
        fired = input.axisThreshold >= 0.0f ? value > input.axisThreshold : value < input.axisThreshold;
    }
    if (!fired || state != input.gameState)
        return false;
    auto* asset = dynamic_cast<ActionListAsset*>(input.actionListAsset.Get());
    if (!asset)
        return false;
    // An axis can stay beyond its threshold for many frames, so this check keeps a list that is
    // still running from being started again.
    const auto* running = KickStarter::actionListAssetManager<ActionListAssetManager>();
    if (running && running->IsListRunning(*asset))
        return false;
    return RunActionListAsset(asset, 0, true) != nullptr;
}

}  // namespace Tavo
