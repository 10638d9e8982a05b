#include "engine/gfx/Font.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine::gfx {
namespace {

std::filesystem::path Match(const std::string& pattern, std::string& error) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        error = "fontconfig could not load its configuration";
        return {};
    }
    std::filesystem::path found;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) {
        error = "'" + pattern + "' is not a fontconfig pattern";
    } else {
        // Both substitutions have to run before FcFontMatch, which expects a pattern completed by
        // the configuration's rules and the defaults.
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, wanted, &result);
        FcChar8* file = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The string belongs to `match`, so it is copied into the path before the pattern is
            // destroyed.
            found = reinterpret_cast<const char*>(file);
        } else {
            error = "fontconfig found no font for '" + pattern + "'";
        }
        if (match) {
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::string Font::DefaultRequest() {
    const char* chosen = std::getenv(EnvironmentVariable);
    return chosen && *chosen ? chosen : DefaultPattern;
}

std::filesystem::path Font::Locate(const std::string& request, std::string& error) {
    if (request.find('/') == std::string::npos) {
        return Match(request, error);
    }
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code problem;
    if (!std::filesystem::is_regular_file(request, problem)) {
        error = "the font file '" + request + "' does not exist";
        return {};
    }
    return request;
}

std::unique_ptr<Font> Font::Open(const std::string& request, std::string& error) {
    std::string problem;
    std::filesystem::path path = Locate(request, problem);
    if (path.empty()) {
        error = "font '" + request + "': " + problem;
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    // From here the Font owns the TTF_Init above, so a failed trial face also ends in TTF_Quit
    // through the destructor.
    std::unique_ptr<Font> font(new Font(std::move(path)));
    // A trial face, so that a file that is not a font is turned down here rather than at each label.
    if (!font->Face(16, false, 0)) {
        error = "font '" + request + "': '" + font->path_.string() + "' could not be read: " + TTF_GetError();
        return nullptr;
    }
    return font;
}

Font::~Font() {
    // Faces must be closed while SDL_ttf is still running.
    Trim(0);
    TTF_Quit();
}

TTF_Font* Font::Face(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    outline = std::max(outline, 0);
    for (OpenFace& open : faces_) {
        if (open.pixelSize == pixelSize && open.bold == bold && open.outline == outline) {
            open.lastUse = ++uses_;
            return open.face;
        }
    }
    TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!face) {
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    TTF_SetFontStyle(face, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(face, outline);
    faces_.push_back({pixelSize, bold, outline, face, ++uses_});
    return face;
}

void Font::Trim(size_t keep) {
    while (faces_.size() > keep) {
        const auto oldest =
            std::min_element(faces_.begin(), faces_.end(),
                             [](const OpenFace& a, const OpenFace& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->face);
        faces_.erase(oldest);
    }
}

}  // namespace engine::gfx
