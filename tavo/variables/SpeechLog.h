#pragma once
// One entry of the log of spoken lines that RuntimeVariables keeps (the speech subsystem adds them).

#include <string>

namespace Tavo {

struct SpeechLog {
    std::string fullText;
    std::string speakerName;
    int lineID = -1;  // -1 = a line without translation line
    std::string textWithRichTextTags;
};

}  // namespace Tavo
