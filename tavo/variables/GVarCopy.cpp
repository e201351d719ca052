// GVar::CopyFromVariable: taking another variable's value across types.

#include "engine/serial/NumberText.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/VariableNumbers.h"

namespace Tavo {
namespace {

float TextAsFloat(const std::string& text) {
    return Engine::ParseFloat(text).value_or(0.0f);
}

// The source's value as the integer that Boolean, Integer and PopUp targets take.
int IntegerFrom(const GVar& source) {
    const std::string what = "Copying variable '" + source.label + "'";
    switch (source.type) {
        case VariableType::Float:
            return TruncateToInt(source.floatVal, what);
        case VariableType::String:
            // The text is read as a float first and then truncated, so "3.9" gives 3 and "-2.7"
            // gives -2.
            return TruncateToInt(TextAsFloat(source.textVal), what);
        default:
            // Boolean, Integer and PopUp keep their value here. A Vector3 source also gives its
            // val field, not a part of its vector.
            return source.val;
    }
}

float FloatFrom(const GVar& source) {
    switch (source.type) {
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp:
            return static_cast<float>(source.val);
        case VariableType::String:
            return TextAsFloat(source.textVal);
        case VariableType::Float:
        case VariableType::Vector3:
            // A Vector3 source gives its separate float field, and the vector is not looked at.
            return source.floatVal;
    }
    return 0.0f;
}

}  // namespace

void GVar::CopyFromVariable(GVar& oldVar, VariableLocation oldLocation) {
    // Reads a linked global in first, so that the copy does not take an outdated value. This can
    // change oldVar, which is why it is not const.
    if (oldLocation == VariableLocation::Global)
        oldVar.Download(VariableLocation::Global);
    switch (type) {
        case VariableType::String:
            // Language 0 asks for the text as written, so no translated text ends up in textVal.
            SetTextValue(oldVar.GetValue(0));
            TakeTranslationsFrom(oldVar);
            return;
        case VariableType::Vector3:
            SetVector3Value(oldVar.vector3Val);
            return;
        case VariableType::Float:
            SetFloatValue(FloatFrom(oldVar));
            return;
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp: {
            const int value = IntegerFrom(oldVar);
            if (type == VariableType::PopUp) {
                const bool translatableSource =
                    (oldVar.type == VariableType::String || oldVar.type == VariableType::PopUp) &&
                    oldVar.HasTranslations();
                if (translatableSource) {
                    // GetPopUpForIndex then finds this variable's translated labels in the
                    // source's translations.
                    TakeTranslationsFrom(oldVar);
                } else {
                    // Emptied and marked as built, so labels come from the own list or the shared
                    // set in every language until the translations are rebuilt.
                    runtimeTranslations_.clear();
                    translationsBuilt_ = true;
                }
            }
            // Comes after the cache update, so listeners told of the change already see the new
            // translations. A PopUp is clamped to its own labels here: 5 copied into one with
            // three labels gives 2.
            SetIntegerValue(value);
            return;
        }
    }
}

}  // namespace Tavo
