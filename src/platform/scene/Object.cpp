/*
 * Keeps the tree of objects and what is derived from it: who shows, where each stands in the
 * world, and a version that grows with changes. Showing is pushed down the tree at once and then
 * told to the components, while world placement is only marked stale and worked out when asked
 * for. Destroying has two stages: `Destroy` hides and unlinks a tree, and `FreeDestroyed` later
 * frees the memory, so pointers held by running hooks stay valid until then.
 */
#include "platform/scene/Object.h"

#include <cassert>

#include "platform/scene/Building.h"

namespace {

// Never destroyed: the world ends with the process, and no hook runs on managers that are already gone.
ChildList& roots = *new ChildList;
std::vector<Object*>& destroyed = *new std::vector<Object*>;

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = CreateUnfinished(std::move(name), parent);
    object.FinishBuilding();
    return object;
}

Object& Object::CreateUnfinished(std::string name, Object* parent) {
    assert(!Building::IsAlongside());
    auto* object = new Object(std::move(name));
    object->_parent = parent;
    object->Siblings().Add(*object);
    object->TouchTree();
    return *object;
}

std::span<Object* const> Object::Roots() {
    return roots.View();
}

Object::~Object() {
    if (_stamp != Stamps::NONE) Stamps::Leave(_stamp);
    // Children go before this object's own components, which are members and outlast this body.
    // Kept descendants are no longer among them, as `Destroy` has moved those out.
    for (const Object* child : Children()) delete child;
}

void Object::FinishBuilding() {
    for (Component* component : GetAllInChildren<Component>()) {
        // A subtree that was finished earlier, before it came under this root, is not created
        // twice.
        if (!std::exchange(component->_created, true)) component->OnCreate();
    }
    // Nothing can show before this, since `SpreadActive` asks for `_built`; so each `OnCreate`
    // above ran on a hidden tree.
    MarkBuilt();
    RefreshActive();
}

void Object::MarkBuilt() {
    _built = true;
    for (Object* child : Children()) child->MarkBuilt();
}

void Object::Destroy() {
    assert(!Building::IsAlongside());
    if (_destroyed) return;
    // The `OnHide` hooks run here, while the tree is still whole and handles to it still work.
    SetActive(false);

    // Orphans are collected first and moved afterwards, because moving one changes the child list
    // that `MarkDestroyed` is walking.
    std::vector<Object*> orphans;
    MarkDestroyed(orphans);
    for (Object* orphan : orphans) {
        // Otherwise an orphan that was active itself would show again as soon as it became a root.
        orphan->SetActive(false);
        orphan->SetParent(nullptr);
        for (const auto& component : orphan->_components) component->OnOrphaned();
    }

    // The ancestors must be counted up and the sibling list found while `_parent` is still set;
    // both are reached through it.
    TouchTree();
    Siblings().Remove(*this);
    _parent = nullptr;
    destroyed.push_back(this);
}

void Object::MarkDestroyed(std::vector<Object*>& orphans) {
    _destroyed = true;
    // Handles turn null now, not when the memory is freed. Clearing the stamp also keeps the
    // destructor from giving it up a second time.
    if (_stamp != Stamps::NONE) Stamps::Leave(std::exchange(_stamp, Stamps::NONE));
    for (Object* child : Children()) child->_kept ? orphans.push_back(child) : child->MarkDestroyed(orphans);
}

void Object::FreeDestroyed() {
    // A child that was destroyed before its parent has left the parent's list, so it is deleted
    // only once, from here.
    for (const Object* object : std::exchange(destroyed, {})) delete object;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

ChildList& Object::Siblings() const {
    return _parent ? _parent->_children : roots;
}

void Object::TouchTree() {
    for (Object* object = this; object; object = object->_parent) ++object->_treeVersion;
}

void Object::SetParent(Object* parent) {
    assert(!Building::IsAlongside());
    // Called before and after the move, so that the versions of the old and the new ancestors both
    // grow.
    TouchTree();
    Siblings().Remove(*this);
    _parent = parent;
    Siblings().Add(*this);
    TouchTree();
    MarkWorldStale();
    RefreshActive();
}

void Object::Detach() {
    // Both are read before the setters below change what they are computed from. `SetParent` comes
    // last and keeps the local values, which by then are the world's.
    const Quat rotation = Rotation();
    const Affine world = World();
    SetLocalPosition(world.origin);
    SetLocalRotation(rotation);
    SetLocalScale(world.Scale());
    SetParent(nullptr);
}

void Object::SetSiblingIndex(size_t index) {
    assert(!Building::IsAlongside());
    ChildList& siblings = Siblings();
    // The index counts the siblings without this object: moving A to 1 in A, B, C first leaves B,
    // C and then gives B, A, C.
    siblings.Remove(*this);
    siblings.Insert(*this, index);
    TouchTree();
}

Object* Object::Find(std::string_view name) const {
    for (Object* child : Children()) {
        if (child->_name == name) return child;
        if (Object* found = child->Find(name)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    assert(!Building::IsAlongside());
    if (std::exchange(_activeSelf, active) == active) return;
    TouchTree();
    RefreshActive();
}

// The whole tree changes before any hook runs, so that a hook never sees it half shown. The hooks may show or
// hide more, whose components go on top of these and are gone again when they return.
void Object::RefreshActive() {
    static std::vector<Component*>& affected = *new std::vector<Component*>;
    const size_t first = affected.size();
    SpreadActive(affected);
    // Goes by index, since a hook that shows or hides something appends to this same vector and
    // may reallocate it.
    for (size_t i = first; i < affected.size(); ++i) affected[i]->FollowOwner();
    affected.resize(first);
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && _built && !_destroyed && (!_parent || _parent->_active);
    // When this object's state stays the same, nothing below it can change either, so the walk
    // stops here.
    if (std::exchange(_active, active) == active) return;
    if (_hasLively) {
        for (const auto& component : _components) {
            if (!component->_inert) affected.push_back(component.get());
        }
    }
    for (Object* child : Children()) child->SpreadActive(affected);
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkWorldStale();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->World().Inverse().Point(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = (point - Position()).Normalized();
    if (direction != Vec3::ZERO) SetRotation(Quat::LookRotation(direction, up));
}

// The descendants of a stale object are stale already, so a figure that nobody draws is walked only once.
void Object::MarkWorldStale() {
    if (std::exchange(_worldIsStale, true)) return;
    for (Object* child : Children()) child->MarkWorldStale();
}

void Object::UpdateWorld() const {
    const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
    // Asking the parent brings stale ancestors up to date first. A fresh object thus never has a
    // stale ancestor, which is what lets `MarkWorldStale` stop at the first stale object.
    _world = _parent ? _parent->World() * local : local;
    _worldIsStale = false;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    _hasLively |= !added._inert;
    if (added._isVisual) AddVisual(added);
    // On an unfinished object the component waits for `FinishBuilding`; on a finished one it is
    // created now and, if the object shows, shown at once.
    if (_built) {
        added._created = true;
        added.OnCreate();
        added.FollowOwner();
    }
    return added;
}

void Object::AddVisual(Component& visual) {
    if (_moreVisuals.empty() && _fewVisualCount < _fewVisuals.size()) {
        _fewVisuals[_fewVisualCount++] = &visual;
        return;
    }
    // The third visual moves the list: the first two are copied over and the third follows,
    // because `Visuals` reads only `_moreVisuals` once that holds anything.
    if (_moreVisuals.empty()) _moreVisuals.assign(_fewVisuals.begin(), _fewVisuals.end());
    _moreVisuals.push_back(&visual);
}
