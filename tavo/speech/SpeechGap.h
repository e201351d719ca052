#pragma once
// SpeechGap: one pause, expression change or event token inside a spoken line, at a character
// index of the line's shown text (rich-text tags and ruby readings not counted).

#include <string>

namespace Tavo {

struct SpeechGap {
    int characterIndex = 0;
    float waitTime = -1.0f;  // -1: no timed wait
    bool pauseIsIndefinite = false;
    int expressionID = -1;  // -1: none; the expression is named by expressionName
    std::string expressionName;
    std::string tokenKey;
    std::string tokenValue;

    bool IsExpression() const { return !expressionName.empty(); }
    bool IsPause() const { return pauseIsIndefinite || waitTime >= 0.0f; }
};

}  // namespace Tavo
