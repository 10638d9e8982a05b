/*
 * Forwards messages to the engine log with a coloured tag for each severity. One process-wide
 * flag, preset by the build and changeable at run time, decides whether information lines pass.
 */
#include "engine/platform/Logger.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

#ifdef IRONSTACK_DEVELOPMENT
bool infoEnabled = true;
#else
bool infoEnabled = false;
#endif

}  // namespace

void Logger::Info(std::string_view message) {
    if (infoEnabled) {
        // The message is an argument, not part of the format string, so braces in it are not
        // placeholders.
        Log::Info("<color=#0080ff>[INFO]</color> {0}", message);
    }
}

void Logger::Warning(std::string_view message) {
    Log::Warning("<color=#ffa000>[WARNING]</color> {0}", message);
}

void Logger::Error(std::string_view message) {
    Log::Error("<color=#ff2020>[ERROR]</color> {0}", message);
}

bool Logger::InfoEnabled() {
    return infoEnabled;
}

void Logger::SetInfoEnabled(bool enabled) {
    infoEnabled = enabled;
}

}  // namespace engine
