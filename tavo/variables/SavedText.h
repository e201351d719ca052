#pragma once
// The escaping and splitting shared by every saved text whose records are joined by "|" and whose
// fields are joined by ":".

#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

// Every "|" becomes "*PIPE*" and every ":" becomes "*COLON*", so the text can sit inside a record.
std::string PrepareStringForSaving(std::string_view text);
// The reverse: "*PIPE*" becomes "|" and "*COLON*" becomes ":". A text that held "*PIPE*" before it was
// saved therefore loads with "|" in its place.
std::string PrepareStringForLoading(std::string_view text);

// The pieces of `text` between the separators, in order; "" gives one empty piece and "a|" gives "a"
// and "". The views point into `text`.
std::vector<std::string_view> SplitSavedText(std::string_view text, char separator);

// Logs the warning that a reader skipped `piece` of the saved text `text`, saying why (`reason`) and
// what the text holds (`what`, e.g. "variable data").
void WarnSkippedPiece(std::string_view what, std::string_view piece, std::string_view text,
                      std::string_view reason);

}  // namespace Tavo
