/*
 * Makes, hands out and takes back the instances of one template. `_objList` holds each one made
 * and `_cacheList` the free ones, longest free first; `Load` takes from the front or makes
 * another, and `Queue` adds at the end.
 */
#include "core/resources/ObjectCache.h"

#include "platform/template/Template.h"

void ResourceCacheObject::Queue() {
    if (!std::exchange(_queued, true)) _cache._cacheList.push_back(this);
}

Object& ObjectCache::Load(Object* parent, Vec3 pos) {
    Object& instance = Take();
    instance.BeginHandOut();
    instance.SetParent(parent);
    instance.SetLocalPosition(pos);
    instance.SetLocalScale(Vec3::ONE);
    instance.SetLocalRotation({});
    // Shown last, so hooks that run on showing find the parent and placement already set.
    instance.SetActive(true);
    return instance;
}

Object& ObjectCache::Take() {
    if (!_cacheList.empty()) {
        ResourceCacheObject* oldest = _cacheList.front();
        _cacheList.pop_front();
        oldest->_queued = false;
        return oldest->Owner();
    }
    return Make().Owner();
}

// Instances in use count too: with 3 made, a `count` of 5 makes 2 more.
void ObjectCache::Reserve(size_t count) {
    while (_objList.size() < count) Make().Queue();
}

ResourceCacheObject& ObjectCache::Make() {
    Object& instance = _targetObj.InstantiateHidden();
    // The lists hold plain pointers, so an instance must outlive the scene it was made in.
    instance.KeepAcrossScenes();
    auto mark = std::make_unique<ResourceCacheObject>(*this);
    ResourceCacheObject& made = *mark;
    _objList.push_back(&made);
    instance.Add(std::move(mark));
    return made;
}

void ObjectCache::ReleaseAll() {
    for (ResourceCacheObject* free : std::exchange(_cacheList, {})) free->_queued = false;
    // A copy, since hiding an instance runs hooks that may ask this pool for more.
    for (ResourceCacheObject* made : std::vector(_objList)) {
        made->Owner().SetActive(false);
        made->Queue();
    }
}
