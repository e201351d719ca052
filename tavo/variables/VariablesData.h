#pragma once
// The variable save text: the one text form in which variables are stored everywhere (the save game's
// globals, the options-linked globals of a profile, a scene's locals, a Variables component).
//
// Records are joined by "|" (no trailing separator; no variables give ""). Each record is the ID,
// ":", then by type: Boolean, Integer, PopUp: the integer; Float: the float; String: the escaped text,
// ":" and the translation line ID; Vector3: the escaped "x,y,z". Numbers are written with '.' and the
// shortest digits that read back to the same value, whatever the device's locale. Example: a boolean 0
// set true, an integer 3 holding 12, a string 5 holding "a:b" without line, and a vector 7 holding
// (1, 2.5, 0) give "0:1|3:12|5:a*COLON*b:-1|7:1,2.5,0".

#include <span>
#include <string>
#include <vector>

#include "tavo/variables/GVar.h"

namespace Tavo {

// The records of `vars` in list order. For Global, variables linked to the options are the only ones
// written when isOptionsData is on and are left out when it is off; Local and Component write every
// variable.
std::string CreateVariablesData(std::span<const GVar> vars, bool isOptionsData, VariableLocation location);

// Writes the saved values of `data` into `vars`, in place: every variable with a record's ID (only
// options-linked ones when fromOptions) takes the value through its setters, so each change is
// announced. Before that every variable backs up its current values and rebuilds its translations, as a
// fresh copy of it would. Variables without a record keep their values; records of unknown IDs are
// ignored. A record without ":" or whose ID is not a number is skipped with a warning naming the text;
// a value that does not parse becomes 0 (a vector without three parts the zero vector), with a warning.
void AssignVariablesData(const std::string& data, std::span<GVar> vars, bool fromOptions);

// Copies of `existingVars` (see GVar::CopyOf) with the saved values of `data` written into them as
// AssignVariablesData does. Events name the copies.
std::vector<GVar> UnloadVariablesData(const std::string& data, std::span<const GVar> existingVars,
                                      bool fromOptions);

}  // namespace Tavo
