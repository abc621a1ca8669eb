/*
 * Passes each line to the listener, if one is set, and then prints it when its level reaches the
 * threshold. The logger is made when the first line is printed.
 */
#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

Log::Level threshold = Log::Level::INFO;
Log::Listener currentListener;

spdlog::logger& Output() {
    // Never destroyed, so that services may still log while the process ends.
    static auto* const logger = [] {
        auto* made = new spdlog::logger("palisade", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made->set_pattern("%H:%M:%S.%e %L %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void Log::SetThreshold(Level level) {
    threshold = level;
}

void Log::SetListener(Listener listener) {
    currentListener = std::move(listener);
}

void Log::Write(Level level, std::string_view line) {
    // Indexed by the number of the level, so the order must follow `Log::Level`: WARNING is 1 and
    // picks `warn`.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    if (currentListener) currentListener(level, line);
    if (level >= threshold) Output().log(LEVELS[static_cast<int>(level)], line);
}
