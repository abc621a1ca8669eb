#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/scene/ChildList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Stamps.h"

// A node of the world: a name, a place under its parent, and the components that make it something.
//
// The world owns every object. One lives until its scene is left, unless it is kept across scenes, as
// managers and pooled objects are; so a plain pointer to those, or to a part of one's own template, is safe.
// For anything else there is `Handle`.
class Object {
public:
    static Object& Create(std::string name, Object* parent = nullptr);
    // For building a tree: its components hear nothing until `FinishBuilding` is called on its root.
    static Object& CreateUnfinished(std::string name, Object* parent = nullptr);
    static std::span<Object* const> Roots();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void FinishBuilding();
    // Hides the tree at once and frees it at the end of the frame. Descendants that are kept across scenes
    // are hidden and spared.
    void Destroy();
    void KeepAcrossScenes() { _kept = true; }
    bool IsKeptAcrossScenes() const { return _kept; }
    static void FreeDestroyed();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    // The resource that this tree was made from; empty on all but its root.
    const std::string& TemplatePath() const { return _templatePath; }
    void SetTemplatePath(std::string path) { _templatePath = std::move(path); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    // A pool counts each time it hands the object out, which tells one life of it from the next.
    uint32_t HandOut() const { return _handOut; }
    void BeginHandOut() {
        ++_handOut;
        if (_stamp != Stamps::NONE) Stamps::Move(_stamp);
    }

    // The tree.

    Object* Parent() const { return _parent; }
    // Copy the list before a loop that moves or releases children.
    std::span<Object* const> Children() const { return _children.View(); }
    // Makes this the last child of `parent` (or a root), with the same local placement.
    void SetParent(Object* parent);
    // Makes this a root that stays where it is in the world.
    void Detach();
    void SetSiblingIndex(size_t index);
    // The first descendant of that name, each child before its own descendants.
    Object* Find(std::string_view name) const;
    // Grows whenever this object or a descendant is shown, hidden, added, removed or reordered.
    uint32_t TreeVersion() const { return _treeVersion; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    // Whether it shows: it and all its ancestors are active.
    bool IsActive() const { return _active; }

    // Placement, under the parent and in the world.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Affine& World() const {
        if (_worldIsStale) UpdateWorld();
        return _world;
    }
    // A stale world is left so: an object that only turns, like a gun, then marks no descendants as it does.
    Vec3 Position() const {
        if (!_parent) return _localPosition;
        return _worldIsStale ? _parent->World().Point(_localPosition) : _world.origin;
    }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
    Vec3 Forward() const { return Rotation() * Vec3::FORWARD; }
    Vec3 Up() const { return Rotation() * Vec3::UP; }
    Vec3 Right() const { return Rotation() * Vec3::RIGHT; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Does nothing for a point that it stands on.
    void LookAt(Vec3 point, Vec3 up = Vec3::UP);

    // Components. The searches include hidden objects; `T` may be any base class or interface.

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    // Those that cameras see, each a `Visual`, in the same order.
    std::span<Component* const> Visuals() const {
        return _moreVisuals.empty() ? std::span(_fewVisuals.data(), _fewVisualCount)
                                    : std::span<Component* const>(_moreVisuals);
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    // On this object or the first descendant.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        const std::span<Object* const> children = Children();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    // Every `T` in the world whose object shows.
    template <class T>
    static std::vector<T*> FindAllShown() {
        std::vector<T*> all;
        for (const Object* root : Roots()) root->Collect(all);
        std::erase_if(all, [](const T* found) { return !found->Owner().IsActive(); });
        return all;
    }

private:
    template <class T>
    friend class Handle;
    friend class ChildList;
    friend class Component;

    explicit Object(std::string name) : _name(std::move(name)) {}
    ~Object();

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const Object* child : Children()) child->Collect(all);
    }

    ChildList& Siblings() const;
    // Where handles look whether this is still what they were made for; none once it is destroyed.
    uint32_t Stamp() const {
        if (_stamp == Stamps::NONE && !_destroyed) _stamp = Stamps::Take();
        return _stamp;
    }
    void TouchTree();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkBuilt();
    void MarkDestroyed(std::vector<Object*>& orphans);
    void MarkWorldStale();
    void UpdateWorld() const;
    void AddVisual(Component& visual);

    // Placing an object reads these, of it and of each ancestor, and showing or hiding it reads the flags.
    // Figures are placed anew every frame, so these come first and together: a crowd's walk up its trees
    // then meets fewer cache lines.
    Layer _layer = Layer::DEFAULT;
    bool _active = false;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _built = false;
    Object* _parent = nullptr;
    Quat _localRotation;
    Vec3 _localPosition;
    Vec3 _localScale = Vec3::ONE;
    mutable Affine _world;

    // What a camera and the game read of an object that they pass, find, show or hide.
    bool _kept = false;
    bool _destroyed = false;
    // Most objects have a visual or two; the rest list theirs, all of them, apart.
    uint8_t _fewVisualCount = 0;
    // Whether any component is not inert. Showing or hiding a part of a figure, which holds only shapes, then
    // reads none of them.
    bool _hasLively = false;
    uint32_t _handOut = 0;
    // Taken when the first handle to this object is made.
    mutable uint32_t _stamp = Stamps::NONE;
    ChildList _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::array<Component*, 2> _fewVisuals{};
    std::vector<Component*> _moreVisuals;

    size_t _siblingIndex = 0;
    uint32_t _treeVersion = 0;

    std::string _name;
    std::string _templatePath;
};

inline bool Component::Shows() const {
    return _created && _enabled && _owner->IsActive();
}

// The drawing asks this of every shape, and contacts of every collider they touch, so it is read in place and
// a lively component that shows answers at the first look. An inert one never hears that it shows.
inline bool Component::IsShown() const {
    return _shown || (_inert && Shows());
}

// The component of a manager that needs the frame loop: the one that the world has, else a new one on an
// object of that name. Either way it outlives every scene.
template <class T>
T& FindOrCreateManager(std::string name) {
    const std::vector<T*> existing = Object::FindAllShown<T>();
    T& manager = existing.empty() ? Object::Create(std::move(name)).Add<T>() : *existing.front();
    manager.Owner().KeepAcrossScenes();
    return manager;
}
