#include "engine/platform/ContentFaults.h"

#include "engine/platform/Logger.h"

namespace engine {

void ContentFaults::Report(std::string message) {
    Logger::Error(message);
    messages_.push_back(std::move(message));
}

}  // namespace engine
