#pragma once
// LocalVariables: the local variables of one scene and their presets; a scene service on the scene's
// game-engine object, found with KickStarter::localVariables(). Local variables live while their scene
// is open and are saved with the scene's remembered data. The list must keep its size while the scene
// runs; saved values are written into the existing objects, so a GVar* taken from it stays valid while
// this component lives.
//
//     {"type": "LocalVariables", "localVars": [{"id": 0, "label": "Door open", "type": "Boolean"}]}
//
// The static forms take the component to use; nullptr means the current scene's. A missing component
// or variable gives nullptr or the default value, without a warning.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/services/VariableServices.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/VarPreset.h"

namespace Tavo {

class LocalVariables final : public Engine::Component, public ILocalVariables {
public:
    std::vector<GVar> localVars;
    std::vector<VarPreset> varPresets;

    // At scene start: builds the translations of every local variable and warns about repeated IDs.
    void OnInitGameEngine() override;
    void BackupAllValues();
    // Every local variable with an entry in the preset takes the entry's integer, float, text and vector
    // values, in that order.
    void AssignFromPreset(const VarPreset& varPreset);
    // The same with this component's preset of that ID; nothing when there is none.
    void AssignFromPreset(int varPresetID);
    const VarPreset* GetPreset(int varPresetID) const;

    static GVar* GetVariable(int _id, LocalVariables* localVariables = nullptr);
    static GVar* GetVariable(std::string_view _name, LocalVariables* localVariables = nullptr);
    // The current scene's local variables; empty without a LocalVariables component.
    static std::span<GVar> GetAllVars();

    static int GetIntegerValue(int _id, LocalVariables* localVariables = nullptr);
    static bool GetBooleanValue(int _id, LocalVariables* localVariables = nullptr);
    static float GetFloatValue(int _id, LocalVariables* localVariables = nullptr);
    static Engine::Vector3 GetVector3Value(int _id, LocalVariables* localVariables = nullptr);
    static std::string GetStringValue(int _id, LocalVariables* localVariables = nullptr,
                                      int languageNumber = 0);
    static std::string GetPopupValue(int _id, LocalVariables* localVariables = nullptr,
                                     int languageNumber = 0);

    static void SetIntegerValue(int _id, int _value, LocalVariables* localVariables = nullptr);
    static void SetBooleanValue(int _id, bool _value, LocalVariables* localVariables = nullptr);
    static void SetStringValue(int _id, const std::string& _value, LocalVariables* localVariables = nullptr);
    static void SetFloatValue(int _id, float _value, LocalVariables* localVariables = nullptr);
    static void SetVector3Value(int _id, const Engine::Vector3& _value,
                                LocalVariables* localVariables = nullptr);
    static void SetPopupValue(int _id, int _value, LocalVariables* localVariables = nullptr);

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
