#pragma once
// The property part of an inventory save-text entry. For each property in order: ID "_" value "#",
// the value being the integer for Boolean, Integer and PopUp, the float for Float and x "," y "," z
// for Vector3 (numbers with '.' and the shortest digits that read back to the same value, whatever
// the locale); a String property writes only "#". The final "#" is dropped; no properties give "#".
// Examples: Integer 0 = 5 and Float 1 = 2.5 give "0_5#1_2.5"; Integer 0 = 5, a String and Float 2 =
// 2.5 give "0_5##2_2.5"; Vector3 3 = (1, 2, 3) gives "3_1,2,3".

#include <string>
#include <vector>

#include "tavo/inventory/InvVar.h"

namespace Tavo {

std::string WritePropertyText(const std::vector<InvVar>& vars);

// One leading and one trailing "#" are stripped, then each "#"-separated chunk of exactly two "_"
// parts whose ID is one of `vars` sets that property's value (Strings are left alone). Values that
// do not parse leave the property unchanged.
void ReadPropertyText(const std::string& data, std::vector<InvVar>& vars);

}  // namespace Tavo
