#include "fuzz/ScratchFolder.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace fuzz {

const std::filesystem::path& ScratchFolder() {
    static const engine::testing::TempFolder folder;
    return folder.Path();
}

std::filesystem::path WriteScratchFile(std::string_view fileName, std::string_view content) {
    const std::filesystem::path& folder = ScratchFolder();
    // Readers set bad records aside under new names; a leftover must not change the next input.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::filesystem::path file = folder / fileName;
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

}  // namespace fuzz
