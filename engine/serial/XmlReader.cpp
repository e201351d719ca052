/*
 * Parses text with pugixml and copies the outcome into XmlNode trees that own their strings, so
 * nothing refers to the pugixml document once parsing ends. The copy is recursive and limited in
 * depth, and a failure at any stage yields nullopt with an optional message. Lookups on the
 * finished tree scan the child elements in order, while attributes are found by key.
 */
#include "engine/serial/XmlReader.h"

#include <pugixml.hpp>

namespace Engine {
namespace {

constexpr int kMaxXmlDepth = 512;

// Recursion is bounded by kMaxXmlDepth so that a hostile document cannot overflow the stack.
bool Convert(const pugi::xml_node& source, XmlNode& target, int depth) {
    // The root counts as depth 1, so 512 nested elements pass and the 513th is refused.
    if (depth > kMaxXmlDepth) {
        return false;
    }
    target.name = source.name();
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        // emplace keeps the first value if a name occurs twice.
        target.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : source.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // Runs are joined without a separator: "a<b/>c" inside an element gives "ac".
                target.text += child.value();
                break;
            case pugi::node_element:
                target.children.emplace_back();
                // The reference to the new child stays valid during the call, because the
                // recursion grows the child's own vector and not this one.
                if (!Convert(child, target.children.back(), depth + 1)) {
                    return false;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

std::string Position(std::string_view text, std::ptrdiff_t offset) {
    int line = 1;
    std::size_t lineStart = 0;
    const auto end = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

}  // namespace

const XmlNode* XmlNode::Child(std::string_view childName) const {
    for (const XmlNode& child : children) {
        if (child.name == childName) {
            return &child;
        }
    }
    return nullptr;
}

// The pointers lead into children, so adding to or removing from that vector can invalidate them.
std::vector<const XmlNode*> XmlNode::Children(std::string_view childName) const {
    std::vector<const XmlNode*> found;
    for (const XmlNode& child : children) {
        if (child.name == childName) {
            found.push_back(&child);
        }
    }
    return found;
}

const std::string* XmlNode::Attribute(std::string_view attributeName) const {
    const auto it = attributes.find(attributeName);
    return it == attributes.end() ? nullptr : &it->second;
}

std::optional<XmlNode> ParseXml(std::string_view text, std::string* error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        if (error != nullptr) {
            *error = Position(text, parsed.offset) + ": " + parsed.description();
        }
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
        if (error != nullptr) {
            *error = "the document has no root element";
        }
        return std::nullopt;
    }
    XmlNode result;
    if (!Convert(root, result, 1)) {
        if (error != nullptr) {
            *error = "elements are nested deeper than " + std::to_string(kMaxXmlDepth) + " levels";
        }
        return std::nullopt;
    }
    return result;
}

bool LooksLikeXml(std::string_view text) {
    return text.find("<?xml") != std::string_view::npos || text.find("xml version") != std::string_view::npos;
}

}  // namespace Engine
