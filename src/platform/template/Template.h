#pragma once

#include "platform/template/TemplateNode.h"

class Object;

// The plan of a tree of objects: a screen, a model, an effect or a scene. docs/templates.md has the format.
class Template {
public:
    // Null when there is no such resource. Templates are worked out once and kept.
    static const Template* Load(std::string_view path);

    // Builds, binds and creates the tree; it then shows, unless it or its parent is inactive.
    Object& Instantiate(Object* parent = nullptr) const;
    // The same, but left inactive for the caller to place first.
    Object& InstantiateHidden(Object* parent = nullptr) const;

private:
    Template(std::string_view path, TemplateNode root) : _path(path), _root(std::move(root)) {}

    Object& Build(Object* parent) const;

    std::string _path;
    TemplateNode _root;
};
