/*
 * Maps component names to factories. The map lives inside a function so that it exists when
 * registrations run during static initialization.
 */
#include "platform/template/Binder.h"

#include <cassert>

namespace {

StringMap<ComponentTypes::Factory>& Factories() {
    static StringMap<ComponentTypes::Factory> factories;
    return factories;
}

}  // namespace

bool ComponentTypes::Register(std::string_view name, Factory factory) {
    // For a repeated name emplace keeps the first factory.
    const bool isNew = Factories().emplace(name, factory).second;
    assert(isNew && "two components share a name");
    return isNew;
}

ComponentTypes::Factory ComponentTypes::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}
