#pragma once
// GlobalVariables: static access to the live global variables of RuntimeVariables.
//
// `synchronise` makes a read first refresh the variable from its link (Download) and a write push the
// new value to its link afterwards (Upload). Value getters of a missing variable log the warning
// "Variable with ID=<id> not found!" and give 0, false, 0, the zero vector or "". Without
// RuntimeVariables there are no globals.

#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "tavo/variables/GVar.h"

namespace Tavo {

class GlobalVariables {
public:
    // The live globals; empty without RuntimeVariables.
    static std::span<GVar> GetAllVars();
    // nullptr when none has that ID (or label); no warning.
    static GVar* GetVariable(int _id, bool synchronise = false);
    static GVar* GetVariable(std::string_view _name, bool synchronise = false);

    static int GetIntegerValue(int _id, bool synchronise = true);
    static bool GetBooleanValue(int _id, bool synchronise = true);
    static float GetFloatValue(int _id, bool synchronise = true);
    static Engine::Vector3 GetVector3Value(int _id, bool synchronise = true);
    // The variable's text form in a language (see GVar::GetValue).
    static std::string GetStringValue(int _id, bool synchronise = true, int languageNumber = 0);
    // The label of the pop-up's current index in a language.
    static std::string GetPopupValue(int _id, bool synchronise = true, int languageNumber = 0);

    // Setters of a missing variable do nothing (with the warning).
    static void SetIntegerValue(int _id, int _value, bool synchronise = true);
    static void SetBooleanValue(int _id, bool _value, bool synchronise = true);
    static void SetStringValue(int _id, const std::string& _value, bool synchronise = true);
    static void SetFloatValue(int _id, float _value, bool synchronise = true);
    static void SetVector3Value(int _id, const Engine::Vector3& _value, bool synchronise = true);
    static void SetPopupValue(int _id, int _value, bool synchronise = true);

    // Every global backs up its integer and float values (before a skippable cutscene).
    static void BackupAll();
    // Every global writes / reads its link.
    static void UploadAll();
    static void DownloadAll();
};

}  // namespace Tavo
