/*
 * Expands a written tree recursively into one without bases, parameters, repeats or slots. The
 * children of an element are expanded in the scope of the template that they are written in; its
 * base is then expanded in a scope of its own, and the element is merged over the result. Elements
 * are copied as their parameters are filled in, so the written trees stay unchanged and can be
 * expanded again with other values. Slots in a template's root stay open from one heir to the next
 * and are dissolved at the very end, just before styles and mirrors are applied.
 */
#include "platform/template/Expansion.h"

#include <map>

#include <fmt/core.h>

#include "platform/template/Binder.h"
#include "platform/template/Theme.h"

namespace {

using Nodes = std::vector<TemplateNode>;
using Parameters = std::map<std::string, std::string, std::less<>>;

// Limits how deep templates may lead into one another, so that a template which reaches itself
// through bases or children ends in an error rather than in endless recursion.
constexpr int DEEPEST_INHERITANCE = 32;

// Where an element stands: the parameters that it sees, and how many bases lie between it and the start.
struct Scope {
    Parameters parameters;
    int depth = 0;
};

std::string Substitute(const TemplateNode::Attribute& attribute, const Parameters& parameters) {
    std::string result;
    std::string_view rest = attribute.value;
    // With kind = "gem", "Icons/${kind}_s" has open at 6 and close at 12, which makes the name 4
    // characters long and the result "Icons/gem_s". Inserted text goes straight to the result and
    // is not searched again, so a "${" inside a parameter's value stays as it is.
    for (size_t open = 0; (open = rest.find("${")) != rest.npos;) {
        const size_t close = rest.find('}', open);
        const std::string_view name = rest.substr(open + 2, close - open - 2);
        const auto found = parameters.find(name);
        // An unclosed "${" is reported with everything after it as the name. The lines below rely
        // on Fail not returning, since found may be the end of the map.
        if (close == rest.npos || found == parameters.end()) {
            attribute.source.Fail(fmt::format("there is no parameter '{}'", name));
        }
        result.append(rest.substr(0, open)).append(found->second);
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

// The element without its children, and with the parameters filled in.
TemplateNode Fill(const TemplateNode& written, const Parameters& parameters) {
    TemplateNode node{.tag = written.tag, .source = written.source};
    for (const TemplateNode::Attribute& attribute : written.attributes) {
        std::string value = Substitute(attribute, parameters);
        const bool isCondition = attribute.name == "if" || attribute.name == "unless";
        // An attribute that becomes empty through its parameters counts as not written, so the
        // default of a base or component applies. One written as "" is kept. Conditions are kept
        // too: if="${icon}" with an empty icon has to fail, whereas a missing "if" would hold.
        if (value.empty() && !attribute.value.empty() && !isCondition) continue;
        node.attributes.push_back({attribute.name, std::move(value), attribute.source});
    }
    return node;
}

// Removes both conditions from the node and tells whether it stays. Only an empty text and "false"
// count as no, so if="0" holds. "unless" is taken first in the last line, because a short circuit
// would leave it on the node.
bool TakeCondition(TemplateNode& node) {
    const auto holds = [](std::string_view text) { return !text.empty() && text != "false"; };
    const bool wanted = !node.Find("if") || holds(node.Take("if"));
    return !holds(node.Take("unless")) && wanted;
}

template <class T>
T ValueOf(const TemplateNode& node, std::string_view name, T fallback) {
    // The fallback answers only for a missing attribute; a text that does not parse is an error.
    const TemplateNode::Attribute* attribute = node.Find(name);
    if (attribute && !ParseValue(attribute->value, fallback)) {
        attribute->source.Fail(fmt::format("'{}' cannot be '{}'", name, attribute->value));
    }
    return fallback;
}

// Takes the values of the base's parameters out of the heir's attributes.
Parameters TakeParameters(const TemplateNode& base, TemplateNode& heir) {
    Parameters parameters;
    // Parameters are worked out in the order of their declaration, so a default may use those
    // declared above it: with size = 10, a later default of "${size}" gives 10. A value from the
    // heir was already filled in with the heir's own parameters.
    for (const TemplateNode& declared : base.children) {
        if (declared.tag != "Param") continue;
        const std::string name(declared.Get("name"));
        const TemplateNode::Attribute* fallback = declared.Find("default");
        if (!heir.Find(name) && !fallback) {
            heir.source.Fail(fmt::format("{} needs the parameter '{}'", base.source.path, name));
        }
        std::string value = heir.Find(name) ? heir.Take(name) : Substitute(*fallback, parameters);
        parameters[name] = std::move(value);
    }
    return parameters;
}

bool HasSlot(const Nodes& nodes, std::string_view name) {
    return std::ranges::any_of(nodes, [&](const TemplateNode& node) {
        return (node.tag == "Slot" && node.Get("name") == name) || HasSlot(node.children, name);
    });
}

// Moves the heir's children, sorted by the slot that they ask for, into the slots of its base.
void FillSlots(TemplateNode& node, std::map<std::string, Nodes>& content, bool leaveOpen) {
    Nodes children;
    for (TemplateNode& child : node.children) {
        // Inner slots come first, so when two slots share a name and one lies within the other,
        // the inner one gets the content.
        FillSlots(child, content, leaveOpen);
        bool stays = true;
        if (child.tag == "Slot") {
            stays = leaveOpen;
            // Extracting the content means that one slot receives it. A second slot of that name
            // keeps what it has, and whatever is left in the map afterwards found no slot.
            if (auto given = content.extract(std::string(child.Get("name")))) {
                // When the given content has a slot of the same name, that one takes over for
                // later heirs and this one dissolves.
                stays = leaveOpen && !HasSlot(given.mapped(), given.key());
                // The first filling replaces the slot's default children, later ones add to it. If
                // one heir gives A and the next heir gives B, the slot ends up with A and B.
                if (!child.Find("filled")) child.children.clear();
                child.Set({"filled", "true", child.source});
                std::ranges::move(given.mapped(), std::back_inserter(child.children));
            }
        }
        if (stays) {
            children.push_back(std::move(child));
        } else {
            // A slot that does not stay is replaced by its children, in the same place.
            std::ranges::move(child.children, std::back_inserter(children));
        }
    }
    node.children = std::move(children);
}

// Changes the first match in a depth-first search below the node and tells whether there was one.
// A slot's name is not an element's name, so slots are searched but not matched.
bool ApplyOverride(TemplateNode& node, const TemplateNode& change) {
    for (auto child = node.children.begin(); child != node.children.end(); ++child) {
        if (child->tag == "Slot" || child->Get("name") != change.Get("name")) {
            if (ApplyOverride(*child, change)) return true;
            continue;
        }
        for (const TemplateNode::Attribute& attribute : change.attributes) child->Set(attribute);
        child->children.insert(child->children.end(), change.children.begin(), change.children.end());
        // The condition came over with the override's attributes. An heir can therefore remove an
        // element of its base with if="false", which still counts as found.
        if (!TakeCondition(*child)) node.children.erase(child);
        return true;
    }
    return false;
}

TemplateNode ExpandElement(TemplateNode node, const Nodes& written, const Scope& scope, bool isRoot);

TemplateNode Inherit(TemplateNode heir, std::string_view path, int depth, bool isRoot) {
    const TemplateNode* base = TemplateNode::Read(path);
    if (!base)
        heir.source.Fail(
            fmt::format("<{}>: there is no such component and no template '{}'", heir.tag, path));
    if (depth == DEEPEST_INHERITANCE) heir.source.Fail(fmt::format("'{}' is its own base", path));

    // Parameters leave the heir here, so that the attributes merged below are only those meant for
    // the element itself. The base sees its own parameters and none of the heir's.
    const Scope scope{TakeParameters(*base, heir), depth + 1};
    TemplateNode node = ExpandElement(Fill(*base, scope.parameters), base->children, scope, true);
    node.source = heir.source;
    // The node keeps the tag of its base, so the heir's own class travels in "component", and the
    // builder adds it as well. The heir's attributes follow and are set over those of the base.
    if (ComponentTypes::Find(heir.tag)) node.Set({"component", heir.tag, heir.source});
    for (TemplateNode::Attribute& attribute : heir.attributes) node.Set(std::move(attribute));

    std::map<std::string, Nodes> content;
    for (TemplateNode& child : heir.children) {
        if (child.tag != "Override") {
            const std::string slot = child.Take("slot");
            // Overrides are applied while the slots are still unfilled, so they reach the elements
            // of the base but not the children that this heir brings along.
            content[slot].push_back(std::move(child));
        } else if (!ApplyOverride(node, child)) {
            child.source.Fail(fmt::format("{} has nothing named '{}'", path, child.Get("name")));
        }
    }
    FillSlots(node, content, isRoot);
    for (auto& [slot, children] : content) {
        // Only content without a slot name may be left over; it goes behind the base's children.
        // Each list holds at least one node, since it was created by adding one.
        if (!slot.empty()) children.front().source.Fail(fmt::format("{} has no slot '{}'", path, slot));
        std::ranges::move(children, std::back_inserter(node.children));
    }
    return node;
}

void ExpandChildren(const Nodes& written, const Scope& scope, Nodes& into);

void ExpandRepeat(const TemplateNode& repeat, const Nodes& body, Scope scope, Nodes& into) {
    const std::vector<std::string_view> names = SplitWords(repeat.Find("as") ? repeat.Get("as") : "i");
    std::vector<std::string> items = ValueOf(repeat, "each", std::vector<std::string>());
    const int from = ValueOf(repeat, "from", 0);
    // Counted items follow the listed ones: from = 2 and count = 3 add "2", "3" and "4".
    for (int i = 0; i < ValueOf(repeat, "count", 0); ++i) items.push_back(std::to_string(from + i));

    int index = from;
    for (const std::string& item : items) {
        const std::vector<std::string_view> values = Split(item, ':');
        if (values.size() != names.size()) repeat.source.Fail(fmt::format("'{}' does not fit 'as'", item));
        // An item "gem:5" with as="kind price" sets kind to "gem" and price to "5". The scope is
        // this repeat's own copy, so the names do not reach its siblings. "index" is set last and
        // wins over a name of that spelling.
        for (size_t i = 0; i < names.size(); ++i) scope.parameters[std::string(names[i])] = values[i];
        scope.parameters["index"] = std::to_string(index++);
        ExpandChildren(body, scope, into);
    }
}

void ExpandChildren(const Nodes& written, const Scope& scope, Nodes& into) {
    for (const TemplateNode& child : written) {
        if (child.tag == "Param") continue;
        TemplateNode node = Fill(child, scope.parameters);
        // An override keeps its condition, because that decides about the element it changes and
        // not about the override.
        if (child.tag != "Override" && !TakeCondition(node)) continue;
        if (child.tag == "Repeat") {
            // The body is passed on as written, since its parameters can be filled in only when
            // each item is known.
            ExpandRepeat(node, child.children, scope, into);
        } else {
            into.push_back(ExpandElement(std::move(node), child.children, scope, false));
        }
    }
}

TemplateNode ExpandElement(TemplateNode node, const Nodes& written, const Scope& scope, bool isRoot) {
    ExpandChildren(written, scope, node.children);
    const bool isBuiltIn = node.tag == "Object" || node.tag == "Slot" || node.tag == "Override";
    std::string base = node.Take("base");
    // A tag that is neither built in nor a component stands for a shared template: Row is looked
    // up as "Parts/Row".
    if (base.empty() && !isBuiltIn && !ComponentTypes::Find(node.tag)) base = "Parts/" + node.tag;
    return base.empty() ? node : Inherit(std::move(node), base, scope.depth, isRoot);
}

// Reflects a subtree from left to right: position "2 1 3" becomes "-2 1 3" and rotation "10 20 30"
// becomes "10 -20 -30". Children are reflected within their parents, so the whole shape matches. A
// name such as "arm_l" turns into "arm_r", which lets both sides be bound to different fields.
void Mirror(TemplateNode& node) {
    for (const auto& [name, signs] :
         {std::pair("position", Vec3{-1, 1, 1}), std::pair("rotation", Vec3{1, -1, -1})}) {
        const Vec3 value = ValueOf(node, name, Vec3::ZERO) * signs;
        if (node.Find(name))
            node.Set({name, fmt::format("{} {} {}", value.x, value.y, value.z), node.source});
    }
    if (std::string name(node.Get("name")); name.ends_with("_l")) {
        name.back() = 'r';
        node.Set({"name", name, node.source});
    }
    for (TemplateNode& child : node.children) Mirror(child);
}

// Styles and mirrors come last, so that they take in whatever the heirs have changed.
void Finish(TemplateNode& node) {
    // Inherit uses up the overrides among an heir's direct children, so one that is still here had
    // no base to change.
    if (node.tag == "Override")
        node.source.Fail("an override belongs directly in an element that has a base");
    Theme::ApplyStyles(node);
    Nodes children;
    for (TemplateNode& child : node.children) {
        Finish(child);
        // The child is finished before it is copied, so both halves carry the same styles and a
        // mirrored pair inside it is reflected as a whole. Taking the attribute first keeps it out
        // of both halves.
        const bool mirrored = child.Take("mirror") == "true";
        if (mirrored) {
            children.push_back(child);
            Mirror(child);
        }
        children.push_back(std::move(child));
    }
    node.children = std::move(children);
}

}  // namespace

TemplateNode ExpandTemplate(const TemplateNode& written) {
    TemplateNode noHeir{.source = written.source};
    // Nothing can pass parameters to the outermost template, so each one that it declares needs a
    // default.
    const Scope scope{TakeParameters(written, noHeir)};
    TemplateNode root = ExpandElement(Fill(written, scope.parameters), written.children, scope, true);

    std::map<std::string, Nodes> noContent;
    // With no content to give, this dissolves the slots that are still open and leaves their
    // children in place.
    FillSlots(root, noContent, false);
    Finish(root);
    return root;
}
