// An interface text by its term key, in the current language.
#pragma once

#include <string>
#include <string_view>

namespace game::kit {

std::string Term(std::string_view key);

}  // namespace game::kit
