/*
 * Looks up the command named by the first word of a line and runs it on the words that follow.
 */
#include "drive/Script.h"

namespace drive {
namespace {

// Made on first use, because DRIVE_COMMAND registers from static initializers in other files,
// whose order is not fixed.
StringMap<Script::Command>& Commands() {
    static StringMap<Script::Command> commands;
    return commands;
}

}  // namespace

std::string_view Arguments::Word() {
    if (IsEmpty()) throw Failure("an argument is missing");
    const std::string_view word = Peek();
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

bool Script::Register(std::string_view name, Command command) {
    // The first command of a name stays; a second gives false.
    return Commands().emplace(name, command).second;
}

void Script::Run(std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty() || arguments.Peek().starts_with('#')) return;

    const std::string_view name = arguments.Word();
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw Failure("there is no command '{}'", name);
    command->second(*this, arguments);
    // Checked after the command has run, so its effects stand.
    if (!arguments.IsEmpty()) throw Failure("'{}' is left over", arguments.Rest());
}

}  // namespace drive
