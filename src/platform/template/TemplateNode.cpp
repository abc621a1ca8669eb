/*
 * Turns an XML resource into a tree of nodes that remember the line they came from.
 * `TemplateNode::Read` looks in a cache that lasts as long as the program; on a miss a `Reader`
 * parses the text and converts it from the root down. Mistakes found on the way leave as a
 * `TemplateError` through `Source::Fail`. The other methods look up and edit the attributes of a
 * single node.
 */
#include "platform/template/TemplateNode.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/Resources.h"
#include "platform/base/Strings.h"

namespace {

class Reader {
public:
    Reader(std::string_view path, std::string_view text) : _path(path), _text(text) {}

    TemplateNode Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
        if (!result) SourceAt(result.offset).Fail(result.description());
        return Convert(document.document_element());
    }

private:
    TemplateNode Convert(pugi::xml_node element) {
        TemplateNode node{.tag = element.name(), .source = SourceAt(element.offset_debug())};
        if (element.type() != pugi::node_element) node.source.Fail("text belongs in an attribute");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Checked before the attribute is added, so whatever `Find` meets here is an earlier
            // one.
            if (node.Find(attribute.name()))
                node.source.Fail(fmt::format("'{}' is given twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value(), node.source});
        }
        for (const pugi::xml_node child : element.children()) node.children.push_back(Convert(child));
        return node;
    }

    // Elements are met in the order written, so the count of lines only ever goes on.
    TemplateNode::Source SourceAt(ptrdiff_t offset) {
        for (; _counted < std::min(static_cast<size_t>(offset), _text.size()); ++_counted) {
            if (_text[_counted] == '\n') ++_line;
        }
        return {_path, _line};
    }

    std::string_view _path;
    std::string_view _text;
    size_t _counted = 0;
    int _line = 1;
};

}  // namespace

void TemplateNode::Source::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}.xml:{}: {}", path, line, problem));
}

const TemplateNode* TemplateNode::Read(std::string_view path) {
    static StringMap<std::optional<TemplateNode>> documents;
    auto found = documents.find(path);
    // The entry goes in first because sources hold mere views of the path: the reader must get the
    // map's own key, which outlives the caller's text. A missing resource or a failed parse leaves
    // the entry empty, so the next call tries again.
    if (found == documents.end()) found = documents.emplace(path, std::nullopt).first;
    auto& [keptPath, document] = *found;
    if (!document) {
        if (const auto text = Resources::Read(path, ".xml")) document = Reader(keptPath, *text).Read();
    }
    return document ? &*document : nullptr;
}

const TemplateNode::Attribute* TemplateNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view TemplateNode::Get(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->value) : std::string_view();
}

// Copies the value before erasing, since `Get` returns a view into the attribute that goes.
std::string TemplateNode::Take(std::string_view name) {
    std::string value(Get(name));
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

void TemplateNode::Set(Attribute attribute) {
    // The new attribute goes to the end and keeps its own source, even when joined: a `component`
    // of "A" and then "B" makes "A B".
    const std::string earlier = Take(attribute.name);
    const bool adds = attribute.name == "component" || attribute.name == "field" || attribute.name == "style";
    if (adds && !earlier.empty()) attribute.value = earlier + " " + attribute.value;
    attributes.push_back(std::move(attribute));
}
