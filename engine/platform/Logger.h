// The game's own log. Information lines are for the developers and reach the engine log only in
// development builds; warnings and errors always do. The console tags each line ("[INFO] ...",
// coloured on a terminal; see Log::ConsoleLine).
#pragma once

#include <string_view>

namespace engine {

class Logger {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // On in development builds (IRONSTACK_DEVELOPMENT); tests switch it to check both kinds of build.
    static bool InfoEnabled();
    static void SetInfoEnabled(bool enabled);
};

}  // namespace engine
