/*
 * Answers whether a content file is small enough to read, and whether a name or a path stays
 * inside the content folder. Names are judged by their text alone, while ResolvesInside asks the
 * file system.
 */
#include "engine/scene/ContentLimits.h"

#include <algorithm>

namespace Engine {

std::string ContentFileSizeProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size <= kMaxContentFileBytes)
        return {};
    return "the file is " + std::to_string(size) + " bytes; content files may hold at most " +
           std::to_string(kMaxContentFileBytes);
}

std::string ContentNameProblem(std::string_view name) {
    if (name.empty())
        return "the name is empty";
    if (name.front() == '/')
        return "the name is an absolute path; it must be relative to the content folder";
    for (const char c : name) {
        // The cast keeps bytes of 0x80 and above, as in UTF-8 text, from turning negative where
        // char is signed and passing for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "the name holds a control character";
        if (c == '\\')
            return "the name holds a backslash; use \"/\" between folders";
        if (c == ':')
            return "the name holds a colon";
    }
    std::size_t start = 0;
    // The bound includes the end, so a trailing slash yields a last empty piece: for "a/" the
    // second round starts at 2, finds "" and refuses the name.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view piece = name.substr(start, slash - start);
        if (piece == "..")
            return "the name holds \"..\"; it must stay inside the content folder";
        if (piece.empty() || piece == ".")
            return "the name holds an empty or \".\" folder";
        start = slash + 1;
    }
    return {};
}

bool ResolvesInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::canonical(path, ec);
    if (ec)
        return false;
    const std::filesystem::path root = std::filesystem::canonical(folder, ec);
    if (ec)
        return false;
    const std::filesystem::path relative = resolved.lexically_relative(root);
    // The relative path is empty when the two share no root and begins with ".." when it leaves
    // the folder. The folder itself gives "." and counts as inside.
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace Engine
