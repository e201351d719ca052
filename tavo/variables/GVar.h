#pragma once
// GVar: one variable of any of the six types. The same class serves global variables (live in
// RuntimeVariables), local variables (a scene's LocalVariables) and component variables (a Variables
// component). A GVar is a value type: lists own their variables, and a GVar* taken from a list stays
// valid as long as that list keeps its size (loading saved values writes into the existing objects).
//
// Setting a value through the setters raises OnVariableChange (when the scene has an event hub) only
// when the value really changed; writing the public fields directly raises nothing. Floats are
// compared with Engine::MathUtil::Approximately, vectors within the engine's vector tolerance.
//
// Content declares a variable with the field names below, e.g.
//     {"id": 3, "label": "Chapter", "type": "Integer", "val": 1}
//     {"id": 5, "label": "Suspect", "type": "PopUp", "popUps": ["Maid", "Cook"], "val": 0}

#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class Variables;

class GVar {
public:
    // --- Data (field names as in content) ----------------------------------------------------------
    std::string label;  // shown in editors and used by look-ups by name
    int id = 0;         // unique within its list
    VariableType type = VariableType::Boolean;
    int val = 0;  // Boolean (1 true, 0 false), Integer, and PopUp (index of the chosen label)
    float floatVal = 0.0f;
    std::string textVal;
    std::vector<std::string> popUps;  // the PopUp labels when popUpID is 0 or less
    Engine::Vector3 vector3Val;
    VarLink link = VarLink::None;
    std::string pmVar;               // name of the external variable of a PlaymakerVariable link
    bool updateLinkOnStart = false;  // on start, read the value from the link (true) or write it (false)
    bool canTranslate = true;        // String and PopUp values are translated
    int popUpID = 0;                 // above 0: the labels come from that shared label set
    int textValLineID = -1;          // translation line of textVal; -1 = none
    int popUpsLineID = -1;           // translation line of the own pop-up labels; -1 = none

    // --- Run-time state ------------------------------------------------------------------------------
    int backupVal = 0;
    float backupFloatVal = 0.0f;

    GVar() = default;
    // A new variable for a list that already uses `idsInUse`: the lowest ID from 0 that is not in
    // use, and the label "Variable " + (ID + 1).
    explicit GVar(std::span<const int> idsInUse);
    // A copy of every field whose backups hold the copied val and floatVal (how a definition becomes a
    // live variable).
    static GVar CopyOf(const GVar& source);

    // --- Values ------------------------------------------------------------------------------------
    int IntegerValue() const { return val; }
    // For a PopUp the value is first clamped to the labels (0 when there are none).
    void SetIntegerValue(int value);
    bool BooleanValue() const { return val == 1; }
    void SetBooleanValue(bool value);
    float FloatValue() const { return floatVal; }
    void SetFloatValue(float value);
    const std::string& TextValue() const { return textVal; }
    void SetTextValue(const std::string& value);
    const Engine::Vector3& Vector3Value() const { return vector3Val; }
    void SetVector3Value(const Engine::Vector3& value);
    // Sets the text; a newLineID of 0 or more on a String variable also becomes textValLineID and the
    // translations are rebuilt.
    void SetStringValue(const std::string& newValue, int newLineID = -1);

    // --- Text forms ----------------------------------------------------------------------------------
    // The value as text in a language (0 = as written; forced to 0 when canTranslate is off):
    // "True"/"False", the integer, the (translated) text, the float (see FormatDisplayFloat), the
    // (translated) pop-up label, or "(x, y, z)".
    std::string GetValue(int languageNumber = 0) const;
    // The label at `index` in a language; "" for a negative index, one beyond the labels, or a missing
    // shared label set.
    std::string GetPopUpForIndex(int index, int languageNumber = 0) const;
    // The number of labels: the shared set's (0 when it or the variables manager is missing), else the
    // own list's.
    int GetNumPopUpValues() const;
    // The own labels joined with "]" ("" for none).
    std::string GetPopUpsString() const;

    // --- Links ---------------------------------------------------------------------------------------
    // Writes the value out to its link / reads it in. Nothing happens for Local variables, for links
    // None and PlaymakerVariable, or (Download) for OptionsData links, which are read back at start.
    // `variables` is the component of a Component variable (nullptr otherwise).
    void Upload(VariableLocation location, Variables* variables = nullptr);
    void Download(VariableLocation location, Variables* variables = nullptr);

    // --- Backups (for skipping cutscenes) --------------------------------------------------------------
    // Copies val and floatVal into the backups. Text and vector values have no backup.
    void BackupValue();
    // Copies the backups back, without raising OnVariableChange.
    void RestoreBackupValue();

    // Takes the value of `oldVar` (which lives in `oldLocation`; a global first reads from its link),
    // converting between types: any type renders as text into a String; numbers and numeric texts
    // convert into Float, Integer, Boolean and PopUp (floats truncated toward zero; a text that is not
    // a number gives 0); a Vector3 takes the source's vector value. The value is set through the
    // setters, so a change is announced.
    void CopyFromVariable(GVar& oldVar, VariableLocation oldLocation);

    // --- Translations (the cache) --------------------------------------------------------------------
    // Rebuilds the cached translations of the text or the label list from the languages service (one
    // entry per language after language 0). Without that service the cache stays unbuilt and is built
    // on the next use.
    void CreateRuntimeTranslations();
    // The cached translations, built on first use; empty when there are none.
    const std::vector<std::string>& GetTranslations() const;
    // True for String and PopUp variables with canTranslate on.
    bool HasTranslations() const;

    // True when this very object is one of RuntimeVariables' live globals.
    bool IsGlobalVariable() const;

    // --- Translatable text (see the localisation subsystem) -----------------------------------------------
    // The text of a String, the joined labels of a PopUp, else "".
    std::string GetTranslatableString(int index) const;
    // textValLineID for a String, else popUpsLineID.
    int GetTranslationID(int index) const;

    void VisitFields(Engine::FieldVisitor& visitor);

private:
    // The line whose translations a PopUp or String uses; -1 when none.
    int TranslationLineID() const;
    void BuildTranslations() const;
    void AnnounceChange();
    void TakeTranslationsFrom(const GVar& source);

    mutable std::vector<std::string> runtimeTranslations_;
    mutable bool translationsBuilt_ = false;
};

}  // namespace Tavo
