// A folder of this process's own under the system's temporary folder, for the readers that only
// take files. It is made on first use and removed when the process ends; each input is written
// over the one before.
#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

const std::filesystem::path& ScratchFolder();
// Empties the scratch folder, then writes `content` to the file of that name in it.
std::filesystem::path WriteScratchFile(std::string_view fileName, std::string_view content);

}  // namespace fuzz
