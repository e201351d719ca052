#pragma once
// The array texts inside remember records: the elements in text form (booleans "True"/"False"),
// each with "|" and ":" escaped as "*PIPE*" and "*COLON*", joined by "|". An empty text gives no
// array. Reading a number that does not parse skips that element with a warning naming the text.

#include <string>
#include <vector>

namespace Tavo {

std::string ArrayToString(const std::vector<int>& values);
std::string ArrayToString(const std::vector<float>& values);
std::string ArrayToString(const std::vector<bool>& values);
std::string ArrayToString(const std::vector<std::string>& values);

std::vector<int> StringToIntArray(const std::string& text);
std::vector<float> StringToFloatArray(const std::string& text);
// An element is false only when it is exactly "False".
std::vector<bool> StringToBoolArray(const std::string& text);
std::vector<std::string> StringToStringArray(const std::string& text);

}  // namespace Tavo
