#pragma once

#include <pugixml.hpp>

#include <cstring>
#include <string>

// Small helpers for the XML parts of a workbook, whose elements may carry a prefix ("x:row").
namespace XlsxXml {

inline const char* localName(const pugi::xml_node& node)
{
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

inline bool isNamed(const pugi::xml_node& node, const char* local)
{
    return node.type() == pugi::node_element && std::strcmp(localName(node), local) == 0;
}

// The next element of that local name from node on (node itself included).
inline pugi::xml_node fromOn(pugi::xml_node node, const char* local)
{
    while (node && !isNamed(node, local))
        node = node.next_sibling();
    return node;
}

inline pugi::xml_node child(const pugi::xml_node& parent, const char* local)
{
    return fromOn(parent.first_child(), local);
}

// The following sibling of the same local name: for (c = child(row, "c"); c; c = next(c, "c")).
inline pugi::xml_node next(const pugi::xml_node& node, const char* local)
{
    return fromOn(node.next_sibling(), local);
}

// The element name with the prefix its parent uses ("x:row" under "x:sheetData").
inline std::string sameNamespace(const pugi::xml_node& parent, const char* local)
{
    const char* name = parent.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? std::string(name, std::size_t(colon - name + 1)) + local : std::string(local);
}

// A prefixed attribute by local name ("r:id" or "id" in some other prefix).
inline pugi::xml_attribute attrLocal(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* colon = std::strrchr(a.name(), ':');
        if (colon && std::strcmp(colon + 1, local) == 0)
            return a;
    }
    return {};
}

}  // namespace XlsxXml
