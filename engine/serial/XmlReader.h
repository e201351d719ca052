#pragma once
// Reading XML text into a plain tree of elements (writing XML is not supported).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct XmlNode {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    // The element's own character data (text and CDATA directly inside it, joined in order);
    // whitespace-only runs between child elements are dropped.
    std::string text;
    std::vector<XmlNode> children;  // child elements in document order

    // The first child element with the name, or nullptr; the pointer lives as long as this node.
    const XmlNode* Child(std::string_view childName) const;
    // Every child element with the name, in order.
    std::vector<const XmlNode*> Children(std::string_view childName) const;
    // The attribute's value, or nullptr when the element has no such attribute.
    const std::string* Attribute(std::string_view attributeName) const;
};

// Parses a whole document and returns its root element. On failure returns nullopt and, when error is
// given, sets it to a message with the line and column ("line 2, column 5: ..."). Nesting deeper than
// 512 elements is refused.
std::optional<XmlNode> ParseXml(std::string_view text, std::string* error = nullptr);

// True when the text contains "<?xml" or "xml version": how saved data written as XML is recognised.
bool LooksLikeXml(std::string_view text);

}  // namespace Engine
