#pragma once
// Lip-sync from a line's text: one mouth shape per shown character of a rich text (the characters
// that partial display counts, so shape k belongs to the k-th revealed character).
//
// Kana take the shape of their vowel; a kanji inside a ruby base takes the shape of the reading
// character that falls at its place in the reading; other kanji open the mouth (A). Latin vowels
// take their own shape, y takes I, m/b/p close the mouth and other letters half-open it (E).
// Spaces, punctuation, "ん"/"ン" and the small "っ"/"ッ" close the mouth; the long-vowel mark "ー"
// holds the shape before it.

#include <string_view>
#include <vector>

#include "tavo/kernel/services/SpeechServices.h"

namespace Tavo {

// The shapes of every shown character of `markup`, in order.
std::vector<LipSyncShape> LipSyncShapesFromText(std::string_view markup);

}  // namespace Tavo
