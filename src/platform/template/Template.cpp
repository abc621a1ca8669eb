/*
 * Turns an expanded tree into live objects in three passes: all objects and components are made
 * first, then the attributes are applied, and at the end the required fields are checked. The
 * order matters because a field or handler may belong to a component anywhere in the tree,
 * including one that is made later. Expanded templates are cached by path, so further instances
 * start from the finished tree. The builder and its binders last for one build only; whatever a
 * handler needs afterwards is copied into it.
 */
#include "platform/template/Template.h"

#include <deque>

#include <fmt/core.h>

#include "platform/template/Binder.h"
#include "platform/template/Expansion.h"

namespace {

using Attribute = TemplateNode::Attribute;

// A name that may say which class it means: "_icon", "ScoutUI._icon", "ScoutUI::Close".
struct Reference {
    Reference(std::string_view text, std::string_view separator) : name(text) {
        if (const size_t at = text.find(separator); at != text.npos) {
            type = text.substr(0, at);
            name = text.substr(at + separator.size());
        }
    }

    // Empty when the text names no class, which matches any component. Both views point into the
    // given text and must not outlive it.
    std::string_view type;
    std::string_view name;
};

// "Tab(2)" and "_icon[2]" as the name and what stands in the brackets.
std::pair<std::string_view, std::string_view> SplitBrackets(std::string_view text, char open, char close) {
    const size_t at = text.find(open);
    if (at == text.npos || !text.ends_with(close)) return {text, {}};
    // For "_icon[2]" at is 5 and the size is 8, which leaves one character, "2". "Close()" and
    // "Close" both give empty arguments.
    return {text.substr(0, at), text.substr(at + 1, text.size() - at - 2)};
}

template <class T, class Use>
void ReadValue(const Attribute& attribute, Use use) {
    T value{};
    if (!ParseValue(attribute.value, value)) {
        attribute.source.Fail(fmt::format("'{}' cannot be '{}'", attribute.name, attribute.value));
    }
    use(value);
}

// Makes the objects of one expanded template, and then ties their fields and handlers together.
class Builder {
public:
    void Build(const TemplateNode& root, Object& object) {
        Make(root, object, nullptr);
        for (Element& element : _elements) {
            for (const Attribute& attribute : element.node->attributes) Apply(element, attribute);
        }
        // Children bind themselves to the fields of components above them, so a gap is certain
        // only after every element has had its turn.
        for (const Element& element : _elements) CheckFields(element);
    }

private:
    struct Part {
        std::string_view type;
        Binder binder;
    };
    struct Element {
        const TemplateNode* node;
        Object* object;
        Element* parent;
        std::vector<Part> parts;
    };

    void Make(const TemplateNode& node, Object& object, Element* parent) {
        Element& element = _elements.emplace_back(Element{&node, &object, parent, {}});
        // "Object" is the one tag without a component of its own; any other tag must be registered
        // by now.
        if (node.tag != "Object") AddComponent(element, node.tag);
        for (const std::string_view type : SplitWords(node.Get("component"))) AddComponent(element, type);
        for (const TemplateNode& child : node.children) {
            Make(child, Object::CreateUnfinished(child.tag, &object), &element);
        }
    }

    static void AddComponent(Element& element, std::string_view type) {
        // The same class can arrive both as the tag and in "component", and is added once.
        if (std::ranges::find(element.parts, type, &Part::type) != element.parts.end()) return;
        const ComponentTypes::Factory factory = ComponentTypes::Find(type);
        if (!factory) element.node->source.Fail(fmt::format("there is no component '{}'", type));
        // Bind lists the component's members in the binder that is stored with this part, where
        // the later passes look them up.
        element.object->Add(factory()).Bind(element.parts.emplace_back(Part{type, {}}).binder);
    }

    void Apply(Element& element, const Attribute& attribute) {
        Object& object = *element.object;
        // These names belong to the object and are not offered to its components. A component's
        // attribute of the same name can still be reached with its class, as in "ScoutUI.scale".
        if (attribute.name == "name") {
            object.SetName(attribute.value);
        } else if (attribute.name == "active") {
            ReadValue<bool>(attribute, [&](bool active) { object.SetActive(active); });
        } else if (attribute.name == "layer") {
            ReadValue<Layer>(attribute, [&](Layer layer) { object.SetLayer(layer); });
        } else if (attribute.name == "position") {
            ReadValue<Vec3>(attribute, [&](Vec3 position) { object.SetLocalPosition(position); });
        } else if (attribute.name == "rotation") {
            ReadValue<Vec3>(attribute, [&](Vec3 degrees) { object.SetLocalRotation(Quat::Euler(degrees)); });
        } else if (attribute.name == "scale") {
            ReadValue<Vec3>(attribute, [&](Vec3 scale) { object.SetLocalScale(scale); });
        } else if (attribute.name == "field") {
            for (const std::string_view field : SplitWords(attribute.value))
                BindField(element, field, attribute);
        } else if (attribute.name != "component") {
            SetOnComponents(element, attribute);
        }
    }

    void SetOnComponents(Element& element, const Attribute& attribute) {
        const Reference reference(attribute.name, ".");
        bool known = false;
        // Unlike a field or handler, a plain attribute looks only at this element, and it is given
        // to every component here that lists it.
        for (Part& part : element.parts) {
            if (!reference.type.empty() && reference.type != part.type) continue;
            if (auto* value = FindEntry(part.binder.values, reference.name)) {
                known = true;
                if (!value->parse(attribute.value)) {
                    attribute.source.Fail(
                        fmt::format("'{}' cannot be '{}'", attribute.name, attribute.value));
                }
            }
            if (auto* event = FindEntry(part.binder.events, reference.name)) {
                known = true;
                *event->handler = MakeHandler(element, attribute);
            }
        }
        if (!known)
            attribute.source.Fail(
                fmt::format("<{}> has no attribute '{}'", element.node->tag, attribute.name));
    }

    void BindField(Element& element, std::string_view text, const Attribute& attribute) {
        const auto [name, index] = SplitBrackets(text, '[', ']');
        // The search starts at the element itself and goes up through its parents, so the nearest
        // component with such a field gets the object.
        const auto [part, field] = Resolve(element, Reference(name, "."), &Binder::fields);
        if (!field) attribute.source.Fail(fmt::format("no component has the field '{}'", name));
        if (!field->assign(*element.object, index)) {
            attribute.source.Fail(
                fmt::format("<{}> does not fit {}.{}: another type, a bad index, or bound twice",
                            element.node->tag, part->type, text));
        }
        // An array of 3 starts at 3 and needs all its entries. A vector starts at 1, so three
        // entries bring it to -2, which is why the final check accepts anything not above zero.
        --field->missing;
    }

    Handler MakeHandler(Element& element, const Attribute& attribute) {
        const auto [name, arguments] = SplitBrackets(attribute.value, '(', ')');
        const auto [part, method] = Resolve(element, Reference(name, "::"), &Binder::methods);
        if (!method) attribute.source.Fail(fmt::format("no component has the handler '{}'", name));

        const std::string fullName = fmt::format("{}::{}", part->type, method->name);
        if (arguments.empty() && method->argumentCount > 0) {
            // The control's value is known only when the event happens, so it is parsed on each
            // call and a mismatch shows up then. The function and the attribute are captured by
            // value because the binder is gone by that time.
            return {fullName, [prepare = method->prepare, attribute](std::string_view value) {
                        const std::function<void()> call = prepare(value);
                        if (!call)
                            attribute.source.Fail(fmt::format("'{}' needs an argument", attribute.value));
                        call();
                    }};
        }
        // Arguments from the template are parsed once, now, so a wrong one fails during the build.
        // A method without parameters accepts any text in prepare, which is why "Close(2)" needs
        // the extra test.
        const std::function<void()> call = method->prepare(arguments);
        if (!call || (!arguments.empty() && method->argumentCount == 0)) {
            attribute.source.Fail(fmt::format("{} does not take ({})", fullName, arguments));
        }
        return {arguments.empty() ? fullName : fmt::format("{}({})", fullName, arguments),
                [call](std::string_view) { call(); }};
    }

    // The nearest component that lists the name; one that is named by its class may be anywhere.
    template <class Entry>
    std::pair<Part*, Entry*> Resolve(Element& from, Reference reference, std::vector<Entry> Binder::*list) {
        std::pair<Part*, Entry*> found;
        const auto search = [&](Element& element) {
            for (Part& part : element.parts) {
                if (found.second || (!reference.type.empty() && reference.type != part.type)) continue;
                // The part is set even when it lacks the name, so callers have to test the entry
                // before they use the part.
                found = {&part, FindEntry(part.binder.*list, reference.name)};
            }
        };
        for (Element* element = &from; element; element = element->parent) search(*element);
        // Only a reference with a class gets this far; if several components of that class have
        // the name, the one made first is taken.
        if (!found.second && !reference.type.empty()) std::ranges::for_each(_elements, search);
        return found;
    }

    template <class Entry>
    static Entry* FindEntry(std::vector<Entry>& entries, std::string_view name) {
        const auto found = std::ranges::find(entries, name, &Entry::name);
        return found == entries.end() ? nullptr : &*found;
    }

    static void CheckFields(const Element& element) {
        for (const Part& part : element.parts) {
            for (const Binder::FieldEntry& field : part.binder.fields) {
                if (field.missing <= 0) continue;
                element.node->source.Fail(fmt::format("nothing is bound to {}.{}", part.type, field.name));
            }
        }
    }

    // A deque, because elements point to their parents and Make holds references while it adds
    // more; adding at the end of a deque leaves existing elements where they are.
    std::deque<Element> _elements;
};

}  // namespace

const Template* Template::Load(std::string_view path) {
    static StringMap<std::unique_ptr<Template>> templates;
    auto found = templates.find(path);
    if (found == templates.end()) {
        const TemplateNode* written = TemplateNode::Read(path);
        // A path without a template is remembered as null, so it is not read again. Entries are
        // not removed, so the returned pointer stays valid and the cache remains its owner.
        found =
            templates.emplace(path, written ? new Template(path, ExpandTemplate(*written)) : nullptr).first;
    }
    return found->second.get();
}

Object& Template::Instantiate(Object* parent) const {
    Object& object = Build(parent);
    object.FinishBuilding();
    return object;
}

Object& Template::InstantiateHidden(Object* parent) const {
    Object& object = Build(parent);
    // Comes after Build so that it overrides an "active" attribute on the root, and before
    // FinishBuilding so that the object is already inactive when it is finished.
    object.SetActive(false);
    object.FinishBuilding();
    return object;
}

Object& Template::Build(Object* parent) const {
    // "Popups/Shop" gives "Shop". Without a slash rfind returns npos, and adding 1 wraps to 0, so
    // the whole path is used.
    Object& object = Object::CreateUnfinished(_path.substr(_path.rfind('/') + 1), parent);
    object.SetTemplatePath(_path);
    Builder().Build(_root, object);
    return object;
}
