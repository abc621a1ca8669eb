#pragma once

#include <array>
#include <functional>
#include <memory>
#include <tuple>

#include "platform/scene/Object.h"
#include "platform/template/Handler.h"
#include "platform/template/Values.h"

// What a component offers to templates, listed once in its `Bind`:
//
//     REGISTER_COMPONENT(TicketAddUI);
//
//     void TicketAddUI::Bind(Binder& bind) {
//         PopupBase::Bind(bind);
//         BIND_FIELD(_gemValue);      // <Text field="_gemValue"/>
//         BIND_HANDLER(TicketAdd);    // <Button click="TicketAdd"/>
//         bind.Value("tab", _tab);    // tab="2" on the component's own element
//     }
class Binder {
public:
    // An attribute of the component's element.
    template <class T>
    void Value(std::string_view name, T& value) {
        Parsed(name, [&value](std::string_view text) { return ParseValue(text, value); });
    }

    // An attribute with a reader of its own, which returns false for a text that it does not accept.
    void Parsed(std::string_view name, std::function<bool(std::string_view)> parse) {
        values.push_back({name, std::move(parse)});
    }

    // An attribute that names a handler.
    void Event(std::string_view name, Handler& handler) { events.push_back({name, &handler}); }

    // A pointer to an object or a component of the template, or a vector, array or `EnumArray` of them. An
    // array must be filled; a vector or an `EnumArray` needs one entry and may have gaps.
    template <class T>
    void Field(std::string_view name, T& field, bool required = true) {
        fields.push_back(
            {name, required ? Needed(field) : 0,
             [&field](Object& object, std::string_view index) { return Assign(field, object, index); }});
    }

    // A member function that controls may call. Its arguments are any types that `ParseValue` reads.
    template <class Self, class Class, class Result, class... Args>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Args...)) {
        methods.push_back(
            {name, sizeof...(Args), [self, method](std::string_view text) -> std::function<void()> {
                 std::tuple<Argument<Args>...> arguments;
                 if (!ParseArguments(text, arguments)) return {};
                 return [=] { std::apply([&](auto... values) { (self->*method)(values...); }, arguments); };
             }});
    }

    struct ValueEntry {
        std::string_view name;
        std::function<bool(std::string_view)> parse;
    };
    struct EventEntry {
        std::string_view name;
        Handler* handler;
    };
    struct FieldEntry {
        std::string_view name;
        int missing;
        std::function<bool(Object&, std::string_view index)> assign;
    };
    struct MethodEntry {
        std::string_view name;
        size_t argumentCount;
        // Gives nothing when the arguments do not parse.
        std::function<std::function<void()>(std::string_view arguments)> prepare;
    };

    std::vector<ValueEntry> values;
    std::vector<EventEntry> events;
    std::vector<FieldEntry> fields;
    std::vector<MethodEntry> methods;

private:
    template <class T>
    using Argument =
        std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

    template <class... Ts>
    static bool ParseArguments([[maybe_unused]] std::string_view text, std::tuple<Ts...>& arguments) {
        if constexpr (sizeof...(Ts) == 0) {
            return true;
        } else if constexpr (sizeof...(Ts) == 1) {
            return ParseValue(text, std::get<0>(arguments));
        } else {
            const std::vector<std::string_view> pieces = Split(text, ',');
            auto piece = pieces.begin();
            return pieces.size() == sizeof...(Ts) &&
                   std::apply([&](Ts&... each) { return (ParseValue(Trim(*piece++), each) && ...); },
                              arguments);
        }
    }

    template <class T>
    static int Needed(const T&) {
        return 1;
    }
    template <class T, size_t N>
    static int Needed(const std::array<T*, N>&) {
        return N;
    }

    template <class T>
    static bool Assign(T*& field, Object& object, std::string_view = {}) {
        if (field) return false;
        if constexpr (std::is_same_v<T, Object>) {
            field = &object;
        } else {
            field = object.Get<T>();
        }
        return field != nullptr;
    }

    template <class T>
    static bool Assign(std::vector<T*>& field, Object& object, std::string_view index) {
        const std::optional<size_t> at = index.empty() ? field.size() : ParseNumber<size_t>(index);
        if (!at) return false;
        if (*at >= field.size()) field.resize(*at + 1);
        return Assign(field[*at], object);
    }

    template <class T, size_t N>
    static bool Assign(std::array<T*, N>& field, Object& object, std::string_view index) {
        const auto firstFree =
            static_cast<size_t>(std::find(field.begin(), field.end(), nullptr) - field.begin());
        const size_t at = index.empty() ? firstFree : ParseNumber<size_t>(index).value_or(N);
        return at < N && Assign(field[at], object);
    }

    template <class E, class T>
    static bool Assign(EnumArray<E, T*>& field, Object& object, std::string_view index) {
        E key{};
        return ParseValue(index, key) && Assign(field[key], object);
    }
};

// The component types that templates can name.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, Factory factory);
    static Factory Find(std::string_view name);
};

#define BIND_VALUE(field) bind.Value(std::string_view(#field).substr(1), field)
#define BIND_FIELD(field) bind.Field(#field, field)
#define BIND_OPTIONAL_FIELD(field) bind.Field(#field, field, false)
#define BIND_HANDLER(method) bind.Method(#method, this, &std::remove_pointer_t<decltype(this)>::method)

// In the component's source file, inside its namespace if it has one.
#define REGISTER_COMPONENT(Type)                                                     \
    [[maybe_unused]] static const bool REGISTERED_##Type = ComponentTypes::Register( \
        #Type, []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })
