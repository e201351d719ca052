/*
 * Turns the text of a translation file into rows of fields in one pass over its characters, and
 * reads line IDs out of single cells. There is no quoting or escaping, so a bar or line break ends
 * a field wherever it stands. Nothing is kept between calls.
 */
#include "tavo/localisation/TranslationGrid.h"

#include <charconv>

namespace Tavo {

std::vector<std::vector<std::string>> CSVReader::SplitCsvGrid(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    auto endRow = [&]() {
        row.push_back(std::move(cell));
        cell.clear();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
        } else if (c == '\n') {
            endRow();
        } else if (c == '|') {
            row.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    // Closes a last row that has no line break after it. After a final break both are empty, so
    // "1|a\n" gives one row, not two.
    if (!cell.empty() || !row.empty())
        endRow();
    return rows;
}

std::size_t CSVReader::ColumnCount(const std::vector<std::vector<std::string>>& grid) {
    std::size_t widest = 0;
    for (const std::vector<std::string>& row : grid)
        widest = std::max(widest, row.size());
    return widest;
}

std::optional<int> CSVReader::ParseID(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t'))
        cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t'))
        cell.remove_suffix(1);
    if (cell.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // Parsing stops at the first unusable character, so "12x" leaves end short of the cell and is
    // refused, while "-5" reads as -5.
    if (error != std::errc{} || end != cell.data() + cell.size())
        return std::nullopt;
    return value;
}

}  // namespace Tavo
