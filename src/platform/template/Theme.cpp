/*
 * Looks up colours and styles among the children of the theme's root element. A style is resolved
 * by writing attributes over one another in a scratch node, weakest first, so that the last writer
 * wins. `ApplyStyles` starts this for an element, and `LayOver` follows the styles that are named
 * on the way.
 */
#include "platform/template/Theme.h"

#include <fmt/core.h>

#include "platform/template/TemplateNode.h"
#include "platform/template/Values.h"

namespace {

const TemplateNode* FindEntry(std::string_view tag, std::string_view attribute, std::string_view value) {
    const TemplateNode* theme = TemplateNode::Read("UI/Theme");
    if (!theme) return nullptr;
    const auto found = std::ranges::find_if(theme->children, [&](const TemplateNode& entry) {
        return entry.tag == tag && entry.Get(attribute) == value;
    });
    return found == theme->children.end() ? nullptr : &*found;
}

// Lays the styles that `node` names, and then its own attributes, over `result`.
void LayOver(TemplateNode& result, const TemplateNode& node) {
    for (const std::string_view name : SplitWords(node.Get("style"))) {
        const TemplateNode* style = FindEntry("Style", "name", name);
        // `Find` cannot be null here: a name to look for came out of that very attribute.
        if (!style) node.Find("style")->source.Fail(fmt::format("the theme has no style '{}'", name));
        LayOver(result, *style);
    }
    for (const TemplateNode::Attribute& attribute : node.attributes) {
        // In a style entry, `name` and `tag` say which style it is and must not reach the element.
        // An element's own `name` is kept.
        const bool namesTheStyle =
            node.tag == "Style" && (attribute.name == "name" || attribute.name == "tag");
        if (attribute.name != "style" && !namesTheStyle) result.Set(attribute);
    }
}

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
    const TemplateNode* entry = FindEntry("Color", "name", name);
    if (!entry) return std::nullopt;
    Color color;
    // The value may itself name a colour of the theme, because `ParseValue` comes back to
    // `FindColor` for a text without "#".
    if (!ParseValue(entry->Get("value"), color)) entry->source.Fail("this is no colour");
    return color;
}

Color Theme::GetColor(std::string_view name) {
    const std::optional<Color> color = FindColor(name);
    if (!color) throw TemplateError(fmt::format("the theme has no colour '{}'", name));
    return *color;
}

void Theme::ApplyStyles(TemplateNode& node) {
    TemplateNode styled;
    // The tag's style goes first and is the weakest: if it says width 10 and a named style says
    // 20, the element gets 20, unless it has a width of its own.
    if (const TemplateNode* tagStyle = FindEntry("Style", "tag", node.tag)) LayOver(styled, *tagStyle);
    LayOver(styled, node);
    node.attributes = std::move(styled.attributes);
}
