// Where a run reads the game's content (settings/, levels/, localization/terms.csv): the folder
// given by --content, else the content shipped with the executable. An installed game keeps it at
// <prefix>/share/ironstack/content beside <prefix>/bin/ironstack (the install's own folders, in
// fact: IRONSTACK_INSTALLED_CONTENT is the way from one to the other); a build run from its own tree
// falls back to the source tree's content/, whose path is compiled in. The installed place comes
// first, so that an installed game never reads a source tree that has changed since.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The places looked at for the shipped content, in order.
std::vector<std::filesystem::path> ShippedContentPlaces();

// The first of ShippedContentPlaces() that is a content folder; nothing, with the places named in
// `problem`, when none is.
std::optional<std::filesystem::path> FindShippedContent(std::string& problem);

// Why `folder` cannot be read as a content folder; empty when it can. Only the layout is checked
// here: a file missing or broken inside is reported when the game reads it.
std::string ContentFolderProblem(const std::filesystem::path& folder);

}  // namespace app
