// One libFuzzer program per target: the build names the target in IRONSTACK_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace {

const fuzz::FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = fuzz::FindFuzzTarget(IRONSTACK_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", IRONSTACK_FUZZ_TARGET);
        std::abort();
    }
    // Warnings about bad records are the expected answer to most inputs; printed, they would be
    // most of the run's time.
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    target->feed(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
