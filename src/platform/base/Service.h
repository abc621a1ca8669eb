#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

// Base of an interface that has one implementation per process. The program installs it at start-up, a test
// installs its own, and everybody else reaches it as `Audio::Get()`.
template <class Interface>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static Interface& Get() {
        if (!_installed)
            throw std::logic_error(std::string("no service installed: ") + typeid(Interface).name());
        return *_installed;
    }

    static bool IsInstalled() { return _installed != nullptr; }

    template <class Implementation>
    static Implementation& Install(std::unique_ptr<Implementation> implementation) {
        Implementation& installed = *implementation;
        _installed = std::move(implementation);
        return installed;
    }

    static void Uninstall() { _installed.reset(); }

private:
    static inline std::unique_ptr<Interface> _installed;
};
