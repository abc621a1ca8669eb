#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Object.h"

class ObjectCache;
class Template;

// Marks an instance as its pool's.
class ResourceCacheObject : public Component {
public:
    explicit ResourceCacheObject(ObjectCache& cache) : _cache(cache) {}

    // Puts the instance in line for the next hand-out, once however often it is asked.
    void Queue();

private:
    friend class ObjectCache;

    // Whoever held it went with the scene.
    void OnOrphaned() override { Queue(); }

    ObjectCache& _cache;
    bool _queued = false;
};

// The pool of one template. It grows to the largest number of instances in use at one time, and reuses the
// one that has been free the longest.
class ObjectCache {
public:
    explicit ObjectCache(const Template& target) : _targetObj(target) {}

    Object& Load(Object* parent, Vec3 pos);
    // Makes free instances until the pool holds `count`, so that its memory is taken now rather than later.
    void Reserve(size_t count);
    void ReleaseAll();

private:
    friend class ResourceCacheObject;

    Object& Take();
    ResourceCacheObject& Make();

    const Template& _targetObj;
    std::vector<ResourceCacheObject*> _objList;
    std::deque<ResourceCacheObject*> _cacheList;
};
