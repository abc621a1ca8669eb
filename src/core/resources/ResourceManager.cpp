#include "core/resources/ResourceManager.h"

#include <deque>

#include "core/resources/ObjectCache.h"
#include "platform/base/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Handle.h"
#include "platform/template/Template.h"

namespace {

// In the order made, which `ReleaseAll` follows so that it does the same on every run.
std::deque<ObjectCache> pools;
StringMap<ObjectCache*> poolByPath;

ObjectCache* PoolOf(std::string_view path) {
    auto found = poolByPath.find(path);
    if (found == poolByPath.end()) {
        const Template* target = Template::Load(path);
        found = poolByPath.emplace(path, target ? &pools.emplace_back(*target) : nullptr).first;
    }
    return found->second;
}

// The pool marks an instance once its template has made it, so the mark is found soonest from the end.
ResourceCacheObject* MarkOf(const Object& instance) {
    const auto components = instance.Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if (auto* mark = dynamic_cast<ResourceCacheObject*>(component->get())) return mark;
    }
    return nullptr;
}

}  // namespace

void ResourceManager::Initialize() {
    if (!_instance) _instance = &FindOrCreateManager<ResourceManager>("ResourceManager");
}

Object* ResourceManager::Load(std::string_view path, Object* parent, Vec3 pos) {
    ObjectCache* pool = PoolOf(path);
    return pool ? &pool->Load(parent, pos) : nullptr;
}

void ResourceManager::Reserve(std::string_view path, size_t count) {
    if (ObjectCache* pool = PoolOf(path)) pool->Reserve(count);
}

const Sprite* ResourceManager::LoadSprite(std::string_view path) {
    return Load<Sprite>(path);
}

void ResourceManager::Release(Object* obj) {
    if (!obj) return;
    // Hidden before it is moved: under the manager, one that an ancestor hides would show for a moment.
    const Handle<Object> handOut = obj;
    obj->SetActive(false);
    // Its own hooks may have returned it and taken it out again.
    if (!handOut) return;
    if (_instance) obj->SetParent(&_instance->Owner());
    if (ResourceCacheObject* mark = MarkOf(*obj)) mark->Queue();
}

void ResourceManager::ReleaseAtTime(Object* obj, float time) {
    if (!obj) return;
    Initialize();
    _instance->RunAfter(time, [handOut = Handle<Object>(obj)] { Release(handOut.Get()); });
}

void ResourceManager::ReleaseParticleAtTime(Object* obj, float time) {
    if (auto* particles = obj ? obj->GetInChildren<ParticleSystem>() : nullptr) particles->Stop();
    ReleaseAtTime(obj, time);
}

void ResourceManager::ReleaseAll() {
    for (size_t i = 0; i < pools.size(); ++i) pools[i].ReleaseAll();
}
