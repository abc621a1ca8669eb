/*
 * Loading gives back the held object before taking the next, and a release empties the handle
 * before the pool is called.
 */
#include "battle/field/Attachment.h"

#include <string>

#include "core/resources/ResourceManager.h"

Object* Attachment::Load(std::string_view folder, std::string_view name, Object& parent) {
    Release();
    if (!name.empty()) _object = ResourceManager::Load(std::string(folder).append(name), &parent);
    return Get();
}

void Attachment::Release() {
    ResourceManager::Release(Take());
}
