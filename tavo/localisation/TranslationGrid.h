#pragma once
// The translation file format: rows separated by line breaks ("\r\n" and "\r" count as "\n"),
// fields within a row by "|"; a "," is an ordinary character. Column 0 holds the line ID, row 0 is
// a header. A leading byte-order mark is dropped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

class CSVReader {
public:
    // Larger translation files are refused (a text of this size is far beyond any game's lines).
    static constexpr std::size_t maxFileBytes = 8u * 1024u * 1024u;

    // The rows of a translation text, each with its fields as written (rows keep their own field
    // counts; a trailing empty row is dropped).
    static std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view csvText);
    // The number of fields of the widest row.
    static std::size_t ColumnCount(const std::vector<std::vector<std::string>>& grid);
    // A whole cell read as an integer (surrounding spaces allowed); nullopt when any part of it is
    // not a digit, it is empty, or it is out of range.
    static std::optional<int> ParseID(std::string_view cell);
};

}  // namespace Tavo
