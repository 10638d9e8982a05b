#include "fuzz/ScratchFolder.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace fuzz {
namespace {

class OwnedFolder {
public:
    OwnedFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ironstack-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder from " + pattern);
        }
        path_ = pattern;
    }
    ~OwnedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    OwnedFolder(const OwnedFolder&) = delete;
    OwnedFolder& operator=(const OwnedFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static const OwnedFolder folder;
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
