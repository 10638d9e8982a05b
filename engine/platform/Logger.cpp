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
        Log::Write(LogLevel::Info, message);
    }
}

void Logger::Warning(std::string_view message) {
    Log::Write(LogLevel::Warning, message);
}

void Logger::Error(std::string_view message) {
    Log::Write(LogLevel::Error, message);
}

bool Logger::InfoEnabled() {
    return infoEnabled;
}

void Logger::SetInfoEnabled(bool enabled) {
    infoEnabled = enabled;
}

}  // namespace engine
