// The text forms of ActionParameter: display value, label and saved form.

#include "engine/scene/ContentStore.h"
#include "engine/serial/NumberText.h"
#include "tavo/actions/ActionParameter.h"
#include "tavo/actions/ConstantIDLookup.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

// The components stand in x, y, z order with a comma between, the layout that LoadData splits
// again and accepts only as exactly three pieces.
std::string VectorText(const Engine::Vector3& v) {
    return Engine::FormatFloat(v.x) + "," + Engine::FormatFloat(v.y) + "," + Engine::FormatFloat(v.z);
}

// An empty name gives nullptr before the store is searched, so an AssetObject parameter saved
// without an asset loads back as no asset. The predicate accepts every asset type because
// objectValue can hold any of them.
Engine::Asset* FindLoadableAsset(const std::string& name) {
    Engine::ContentStore* store = ResourceStore();
    if (!store || name.empty())
        return nullptr;
    return store->LoadMatching(
        name, [](Engine::Asset&) { return true; }, {}, false);
}

}  // namespace

std::string ActionParameter::GetValueAsString() const {
    switch (parameterType) {
        case ParameterType::SceneObject: {
            const Engine::SceneObject* object = sceneObjectValue.Get();
            if (!object)
                return {};
            // An ID of 0 means the object has none, so it is never written out as if it could be
            // looked up later.
            if (const int id = ConstantIDOf(*object); id != 0)
                return std::to_string(id);
            TavoDebug::LogWarning("Could not save parameter data for '" + object->GetName() +
                                  "' as it has no Constant ID number.");
            return {};
        }
        case ParameterType::String:
            return stringValue;
        case ParameterType::Float:
            return Engine::FormatFloat(floatValue);
        case ParameterType::AssetObject:
            return objectValue ? objectValue->GetResourceName() : std::string();
        case ParameterType::Vector3:
            return VectorText(vector3Value);
        // For ComponentVariable this is the variable's ID alone: the component is not part of the
        // text, and LoadData leaves `variables` as it was.
        default:
            return std::to_string(intValue);
    }
}

std::string ActionParameter::GetLabel() const {
    switch (parameterType) {
        case ParameterType::SceneObject: {
            const Engine::SceneObject* object = sceneObjectValue.Get();
            return object ? object->GetName() : std::string();
        }
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
        case ParameterType::ComponentVariable:
            // A variable that cannot be found falls through to its ID as text, so the label still
            // shows something.
            if (const GVar* variable = GetVariable())
                return variable->label;
            return GetValueAsString();
        default:
            return GetValueAsString();
    }
}

// The types escaped here must be the ones LoadData unescapes. What the default branch returns is a
// number or empty text, which needs no escaping.
std::string ActionParameter::GetSaveData() const {
    switch (parameterType) {
        case ParameterType::String:
            return PrepareStringForSaving(stringValue);
        case ParameterType::AssetObject:
        case ParameterType::Vector3:
            // Asset names may hold ":" or "|" too, so they are escaped like every other text.
            return PrepareStringForSaving(GetValueAsString());
        default:
            return GetValueAsString();
    }
}

// The text does not carry its type, so parameterType must be set before the call. Only the field
// of that type changes; the others keep their values.
void ActionParameter::LoadData(const std::string& text) {
    switch (parameterType) {
        case ParameterType::SceneObject:
            // Cleared first, so text that is not a number leaves no object rather than the
            // previous one.
            sceneObjectValue = nullptr;
            if (const std::optional<int> id = Engine::ParseInt(text))
                sceneObjectValue = FindObjectWithConstantID(*id);
            return;
        case ParameterType::String:
            stringValue = PrepareStringForLoading(text);
            return;
        case ParameterType::Float:
            floatValue = Engine::ParseFloat(text).value_or(0.0f);
            return;
        case ParameterType::AssetObject:
            objectValue = Engine::AssetRef<Engine::Asset>(FindLoadableAsset(PrepareStringForLoading(text)));
            return;
        case ParameterType::Vector3: {
            vector3Value = Engine::Vector3();
            if (text.empty())
                return;
            // Unescaped before the split because GetSaveData escapes the joined text as a whole.
            // It needs a named variable: the pieces are views into it.
            const std::string unescaped = PrepareStringForLoading(text);
            const std::vector<std::string_view> pieces = SplitSavedText(unescaped, ',');
            if (pieces.size() == 3) {
                // A piece that does not parse zeroes its own component only: "1,x,3" gives (1, 0,
                // 3). With two or four pieces the zero vector from above stays.
                vector3Value = Engine::Vector3(Engine::ParseFloat(pieces[0]).value_or(0.0f),
                                               Engine::ParseFloat(pieces[1]).value_or(0.0f),
                                               Engine::ParseFloat(pieces[2]).value_or(0.0f));
            }
            return;
        }
        default:
            // Text that does not parse gives 0 here, not the -1 that a new parameter starts with.
            intValue = Engine::ParseInt(text).value_or(0);
            return;
    }
}

}  // namespace Tavo
