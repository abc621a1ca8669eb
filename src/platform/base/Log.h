#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

// The developers' log, written to standard error.
class Log {
public:
    enum class Level { INFO, WARNING, ERROR };
    using Listener = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are not printed. The listener hears every line all the same.
    static void SetThreshold(Level level);
    static void SetListener(Listener listener);

private:
    static void Write(Level level, std::string_view line);
};
