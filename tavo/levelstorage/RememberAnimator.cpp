/*
 * Stores an animator's parameters, layer weights and playing states as three texts of pieces ended
 * by "|", and applies them again by position. The pieces carry no names, so the order of the
 * controller's parameters and layers must be the same at saving and loading. A piece that cannot
 * be read is reported and skipped without shifting the ones after it. Loading sets parameters
 * first, then weights, then the state of all layers in one call.
 */
#include "tavo/levelstorage/RememberAnimator.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

// Without a given format, to_chars writes the shortest text that reads back as the same float,
// whatever the locale.
std::string AnimatorNumberText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The whole piece must be consumed: "1.5" is accepted, while "1.5x" and an empty piece fail.
template <class T>
bool AnimatorParse(std::string_view text, T& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The pieces of a text written as "a|b|" (every piece followed by "|"); the empty last piece is dropped.
std::vector<std::string_view> AnimatorPieces(const std::string& text) {
    // Splitting "1|0|" leaves an empty piece after the last bar, which would otherwise count as a
    // third value. An empty piece in the middle stays, so positions hold.
    std::vector<std::string_view> pieces = SplitSavedText(text, '|');
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    if (text.empty())
        pieces.clear();
    return pieces;
}

}  // namespace

std::string RememberAnimator::SaveData() {
    RememberRecord record = NewRecord();
    std::string parameterData;
    std::string layerWeightData;
    std::string stateData;
    if (const auto* animator = GetComponent<Engine::Animator>()) {
        for (const Engine::AnimatorParameter& parameter : animator->GetParameters()) {
            switch (parameter.type) {
                case Engine::AnimatorParameterType::Float:
                    parameterData += AnimatorNumberText(animator->GetFloat(parameter.name));
                    break;
                case Engine::AnimatorParameterType::Int:
                    parameterData += std::to_string(animator->GetInteger(parameter.name));
                    break;
                case Engine::AnimatorParameterType::Bool:
                    parameterData += animator->GetBool(parameter.name) ? "1" : "0";
                    break;
                case Engine::AnimatorParameterType::Trigger:
                    // A trigger still writes a piece to keep its place in the list; loading reads
                    // it but sets nothing, so a trigger is not fired again.
                    parameterData += "0";
                    break;
            }
            parameterData += "|";
        }
        // Layer 0 is left out, so piece 0 belongs to layer 1. With three layers, "0.5|1|" means
        // 0.5 for layer 1 and 1 for layer 2.
        for (int layer = 1; layer < animator->LayerCount(); ++layer)
            layerWeightData += AnimatorNumberText(animator->GetLayerWeight(layer)) + "|";
        for (int layer = 0; layer < animator->LayerCount(); ++layer) {
            // During a transition the state being entered is saved, so loading resumes at the
            // target and not halfway through the blend.
            const Engine::AnimatorStateInfo info = animator->IsInTransition(layer)
                                                       ? animator->GetNextStateInfo(layer)
                                                       : animator->GetCurrentStateInfo(layer);
            float time = info.normalizedTime;
            // Whole loops are dropped: 2.25 becomes 0.25 for a looping state, while a state that
            // does not loop is held at its end, 1.
            if (time > 1.0f)
                time = info.loop ? time - std::floor(time) : 1.0f;
            stateData +=
                std::to_string(info.valid ? info.fullPathHash : 0) + "," + AnimatorNumberText(time) + "|";
        }
    }
    record.Set("controllerID", std::string());
    record.Set("parameterData", parameterData);
    record.Set("layerWeightData", layerWeightData);
    record.Set("stateData", stateData);
    return record.Text();
}

void RememberAnimator::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "AnimatorData", {"parameterData", "layerWeightData", "stateData"});
    auto* animator = GetComponent<Engine::Animator>();
    std::string parameterData, layerWeightData, stateData;
    // All three texts must be present before the animator is touched, so a partly usable record
    // changes nothing.
    if (!record || !animator || !record->Get("parameterData", parameterData) ||
        !record->Get("layerWeightData", layerWeightData) || !record->Get("stateData", stateData))
        return;
    loadedData = true;

    const std::vector<std::string_view> values = AnimatorPieces(parameterData);
    const auto parameters = animator->GetParameters();
    // Stopping at the shorter length lets a record load after parameters were added or removed at
    // the end: extra values are ignored and extra parameters keep their value.
    for (std::size_t i = 0; i < values.size() && i < parameters.size(); ++i) {
        const Engine::AnimatorParameter& parameter = parameters[i];
        float number = 0;
        if (!AnimatorParse(values[i], number)) {
            WarnSkippedPiece("animator parameter data", values[i], parameterData, "it is not a number");
            continue;
        }
        if (parameter.type == Engine::AnimatorParameterType::Float)
            animator->SetFloat(parameter.name, number);
        else if (parameter.type == Engine::AnimatorParameterType::Int)
            animator->SetInteger(parameter.name, static_cast<int>(number));
        else if (parameter.type == Engine::AnimatorParameterType::Bool)
            animator->SetBool(parameter.name, number != 0);
    }

    const std::vector<std::string_view> weights = AnimatorPieces(layerWeightData);
    // The + 1 matches the saving loop, which starts at layer 1.
    for (std::size_t i = 0; i < weights.size() && static_cast<int>(i) + 1 < animator->LayerCount(); ++i) {
        float weight = 0;
        if (AnimatorParse(weights[i], weight))
            animator->SetLayerWeight(static_cast<int>(i) + 1, weight);
        else
            WarnSkippedPiece("animator layer weights", weights[i], layerWeightData, "it is not a number");
    }

    std::vector<Engine::AnimatorLayerSnapshot> snapshots;
    for (std::string_view piece : AnimatorPieces(stateData)) {
        const std::vector<std::string_view> parts = SplitSavedText(piece, ',');
        Engine::AnimatorLayerSnapshot snapshot;
        // The size test comes first, so parts[1] is read only when it exists.
        if (parts.size() != 2 || !AnimatorParse(parts[0], snapshot.stateHash) ||
            !AnimatorParse(parts[1], snapshot.normalizedTime)) {
            WarnSkippedPiece("animator state data", piece, stateData, "it is not a hash and a time");
            snapshots.push_back(Engine::AnimatorLayerSnapshot{});  // keeps the later layers in place
            continue;
        }
        snapshots.push_back(snapshot);
    }
    // A layer whose piece was skipped or that played nothing keeps its state.
    std::vector<Engine::AnimatorLayerSnapshot> current = animator->SaveLayers();
    for (std::size_t i = 0; i < snapshots.size() && i < current.size(); ++i) {
        if (snapshots[i].stateHash != 0)
            current[i] = snapshots[i];
    }
    animator->RestoreLayers(current);
}

void RememberAnimator::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("saveController", saveController);
}

}  // namespace Tavo
