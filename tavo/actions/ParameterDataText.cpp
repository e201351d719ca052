/*
 * Packs a list of saved parameter texts into one string and unpacks it again. Joining adds a star
 * to every separator-like form inside a piece, which leaves the bare separator free to mark the
 * boundaries. Splitting cuts at the bare separators first and takes the star off afterwards. Both
 * directions share one rewriting helper, so they stay exact opposites.
 */
#include "tavo/actions/ParameterDataText.h"

namespace Tavo {

namespace {

constexpr std::string_view kParameterSeparatorHead = "{PARAM_SEP";

// Rewrites every "{PARAM_SEP" + stars + "}" in `text` with `starChange` (+1 or -1) stars; with -1 only
// forms that have at least one star are touched.
std::string ChangeSeparatorStars(std::string_view text, int starChange) {
    std::string out;
    out.reserve(text.size() + (starChange > 0 ? 8 : 0));
    std::size_t pos = 0;
    while (true) {
        const std::size_t head = text.find(kParameterSeparatorHead, pos);
        if (head == std::string_view::npos) {
            out.append(text.substr(pos));
            return out;
        }
        std::size_t end = head + kParameterSeparatorHead.size();
        std::size_t stars = 0;
        while (end < text.size() && text[end] == '*') {
            ++stars;
            ++end;
        }
        // The star count is what tells the forms apart: with -1, "{PARAM_SEP**}" has stars = 2 and
        // becomes "{PARAM_SEP*}". An unclosed head at the end of the text is not a form and stays
        // as it is.
        const bool isForm = end < text.size() && text[end] == '}' && (starChange > 0 || stars > 0);
        if (!isForm) {
            out.append(text.substr(pos, head + kParameterSeparatorHead.size() - pos));
            // Resuming right after the head lets "{PARAM_SEP{PARAM_SEP}" still match at its second
            // head.
            pos = head + kParameterSeparatorHead.size();
            continue;
        }
        out.append(text.substr(pos, head - pos));
        out.append(kParameterSeparatorHead);
        out.append(starChange > 0 ? stars + 1 : stars - 1, '*');
        out.push_back('}');
        pos = end + 1;
    }
}

}  // namespace

std::string JoinParameterData(const std::vector<std::string>& pieces) {
    std::string data;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            data += kParameterSeparator;
        data += ChangeSeparatorStars(pieces[i], +1);
    }
    return data;
}

std::vector<std::string> SplitParameterData(std::string_view data) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        // Unescaping before this search would turn a piece's own "{PARAM_SEP*}" into a boundary.
        const std::size_t found = data.find(kParameterSeparator, start);
        if (found == std::string_view::npos) {
            pieces.push_back(ChangeSeparatorStars(data.substr(start), -1));
            return pieces;
        }
        pieces.push_back(ChangeSeparatorStars(data.substr(start, found - start), -1));
        start = found + kParameterSeparator.size();
    }
}

}  // namespace Tavo
