// The options of a benchmark's own run of the game: the shipped content and a data folder of its own.
#pragma once

#include "app/AppOptions.h"
#include "bench/FreshFolder.h"
#include "game/scenes/GameHost.h"

namespace bench {

inline app::AppOptions RunOptions(const FreshFolder& data) {
    app::AppOptions options;
    options.contentFolder = game::GameHostOptions{}.contentFolder;
    options.dataFolder = data.Path();
    return options;
}

}  // namespace bench
