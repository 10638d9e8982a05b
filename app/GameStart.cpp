#include "app/GameStart.h"

#include "game/device/AutoQuality.h"

namespace app {

std::unique_ptr<game::GameHost> StartGame(const AppOptions& options, engine::AdvertPolicy adverts) {
    game::AutoQuality::SetRankOverride(options.deviceRank);
    game::AutoQuality::AssessQuality();

    game::GameHostOptions host;
    host.contentFolder = options.contentFolder;
    host.dataFolder = options.dataFolder;
    host.level = options.level;
    host.language = options.language;
    host.seed = options.seed;
    host.build.adCreativeMode = options.adCreative;
    host.build.decreaseMuscleWhenBlowEnemy = options.blowsCostMuscle;
    host.services.adverts = options.adverts.value_or(adverts);
    auto game = std::make_unique<game::GameHost>(std::move(host));
    if (options.show) {
        OpenAtStart(*game, *options.show);
    }
    return game;
}

}  // namespace app
