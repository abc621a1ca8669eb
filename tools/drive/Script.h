#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "drive/Autoplayer.h"
#include "platform/base/Strings.h"

namespace drive {

// Why a command failed.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// What follows a command's name, taken word by word.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(Trim(text)) {}

    bool IsEmpty() const { return _rest.empty(); }
    std::string_view Peek() const { return _rest.substr(0, _rest.find(' ')); }
    std::string_view Word();
    std::string_view Rest() { return std::exchange(_rest, {}); }

    template <class T = float>
    T Number() {
        const std::string_view word = Word();
        const std::optional<T> number = ParseNumber<T>(word);
        if (!number) throw Failure("'{}' is no number", word);
        return *number;
    }

private:
    std::string_view _rest;
};

// Plays a game by commands, one to a line. docs/testing.md lists them.
class Script {
public:
    using Command = void (*)(Script&, Arguments&);

    explicit Script(const Options& options) : game(options) {}

    // Throws a `Failure`. Blank lines and those that start with "#" do nothing.
    void Run(std::string_view line);

    static bool Register(std::string_view name, Command command);

    Game game;
    Finger finger{game};
    Autoplayer autoplayer{game, finger};
    // JSON texts, by the name that `remember` gave them.
    StringMap<std::string> remembered;
};

}  // namespace drive

// Defines the command `name`; its body sees `script` and `arguments`.
#define DRIVE_COMMAND(name)                                                                         \
    static void Command_##name(Script&, Arguments&);                                                \
    [[maybe_unused]] static const bool REGISTERED_##name = Script::Register(#name, Command_##name); \
    static void Command_##name([[maybe_unused]] Script& script, [[maybe_unused]] Arguments& arguments)
