#include "battle/field/Effects.h"

#include <string>

#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"

Object* Effects::Take(std::string_view name, Vec3 position) {
    if (name.empty()) return nullptr;
    return ResourceManager::Load(std::string("Effect/").append(name), nullptr, position);
}

void Effects::Show(std::string_view name, Vec3 position, float seconds) {
    ResourceManager::ReleaseAtTime(Take(name, position), seconds);
}

void Effects::ShowObject(std::string_view path, Vec3 position, float seconds) {
    ResourceManager::ReleaseAtTime(ResourceManager::Load(path, nullptr, position), seconds);
}

void Effects::Play(std::string_view name, Vec3 position, float volume) {
    if (!name.empty()) SoundManager::PlayEffect(std::string("Sound/").append(name), position, volume);
}
