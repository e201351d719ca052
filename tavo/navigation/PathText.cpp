/*
 * Turns a path's nodes into one line of text and back. Writing joins the numbers with ':' and the
 * nodes with '|'; reading splits in the opposite order, so (1, 2.5, 0) and (3, 0, 0) travel as
 * 1:2.5:0|3:0:0.
 */
#include <charconv>
#include <cstdio>

#include "tavo/navigation/Paths.h"

namespace Tavo {
namespace {

std::string PathTextNumber(float value) {
    char text[32];
    // std::to_chars ignores the locale and writes no terminating zero, so the string's end comes
    // from written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

float PathTextParse(std::string piece) {
    float value = 0.0f;
    auto parsed = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be consumed: "1,5" stops at the comma after 1 and goes on to the second
    // try, which reads 1.5.
    if (parsed.ec == std::errc() && parsed.ptr == piece.data() + piece.size())
        return value;
    // Texts written where ',' is the decimal mark.
    for (char& c : piece) {
        if (c == ',')
            c = '.';
    }
    parsed = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return parsed.ec == std::errc() && parsed.ptr == piece.data() + piece.size() ? value : 0.0f;
}

// Keeps empty pieces: "a||b" gives "a", "" and "b".
std::vector<std::string> PathTextSplit(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        pieces.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
        if (found == std::string::npos)
            return pieces;
        start = found + 1;
    }
}

}  // namespace

std::string CreatePathData(const Paths& path) {
    std::string text;
    for (const Engine::Vector3& node : path.nodes) {
        if (!text.empty())
            text += "|";
        text += PathTextNumber(node.x) + ":" + PathTextNumber(node.y) + ":" + PathTextNumber(node.z);
    }
    return text;
}

void RestorePathData(Paths& path, const std::string& text) {
    if (text.empty())
        return;
    path.pathType = Tavo_PathType::ForwardOnly;
    path.affectY = true;
    path.nodePause = 0.0f;
    path.nodes.clear();
    for (const std::string& node : PathTextSplit(text, '|')) {
        const std::vector<std::string> parts = PathTextSplit(node, ':');
        // A piece with fewer than three parts drops its node; parts after the third are ignored.
        if (parts.size() < 3)
            continue;
        path.nodes.push_back({PathTextParse(parts[0]), PathTextParse(parts[1]), PathTextParse(parts[2])});
    }
}

}  // namespace Tavo
