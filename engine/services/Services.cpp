#include "engine/services/Services.h"

#include <cassert>
#include <stdexcept>

#include "engine/platform/DataFolder.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

Services* currentServices = nullptr;

std::filesystem::path ResolveDataFolder(const std::filesystem::path& given) {
    DataFolderLocation location = LocateDataFolder(given.empty() ? std::nullopt : std::optional(given));
    if (!location) {
        throw std::runtime_error(location.error);
    }
    return location.folder;
}

}  // namespace

Services::Services(ServicesOptions options)
    : dataFolder_(ResolveDataFolder(options.dataFolder)),
      region_(options.buildRegion),
      adverts_(callbacks_, options.adverts, options.advertTimings, options.interstitials),
      analytics_(dataFolder_),
      consent_(callbacks_, options.privacyRegion, dataFolder_) {
    assert(!currentServices && "one services bundle at a time");
    currentServices = this;
}

Services::~Services() {
    // With asserts compiled out a newer bundle may hold the pointer, which must then survive.
    if (currentServices == this) {
        currentServices = nullptr;
    }
}

Services* Services::Current() {
    return currentServices;
}

void Services::BeginFrame() {
    callbacks_.BeginFrame();
    const Runtime* runtime = Runtime::Current();
    adverts_.Advance(runtime ? runtime->GetTime().unscaledDeltaTime : 0.0f);
}

}  // namespace engine
