// The interface font: one font file opened through SDL_ttf at the pixel sizes text is drawn at,
// plain or emboldened, with or without an outline (SDL_ttf needs a face of its own for each). The
// file is named by a path or found through fontconfig; IRONSTACK_FONT overrides the default,
// DejaVu Sans Bold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine::gfx {

class Font {
public:
    static constexpr const char* DefaultPattern = "DejaVu Sans:style=Bold";
    static constexpr const char* EnvironmentVariable = "IRONSTACK_FONT";
    // Faces are sized in whole pixels, within these bounds.
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

    // IRONSTACK_FONT when it is set and not empty, else the default pattern.
    static std::string DefaultRequest();
    // A request with a '/' in it is a file path; anything else is a fontconfig pattern
    // ("DejaVu Sans:style=Bold"), which matches the closest installed font. The empty path with
    // the reason in `error` when nothing can be found.
    static std::filesystem::path Locate(const std::string& request, std::string& error);
    // Null with the reason in `error`, naming the request and the file, when the font cannot be
    // found or read.
    static std::unique_ptr<Font> Open(const std::string& request, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A face kept open until Trim lets it go; the size is clamped to the bounds above, and the
    // outline is in pixels. Null only if SDL_ttf fails to open a file it opened before.
    _TTF_Font* Face(int pixelSize, bool bold, int outline);
    // Closes the faces used longest ago until at most `keep` are open, so text drawn at ever new
    // sizes (a zoom, a label growing in a tween) cannot pile them up while the sizes in use stay
    // open. The faces it closes are invalid afterwards.
    void Trim(size_t keep);
    size_t OpenFaces() const { return faces_.size(); }

private:
    struct OpenFace {
        int pixelSize = 0;
        bool bold = false;
        int outline = 0;
        _TTF_Font* face = nullptr;
        // When the face was last handed out, counted in hand-outs.
        uint64_t lastUse = 0;
    };

    explicit Font(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
    // Few enough to look through: the sizes an interface shows at once.
    std::vector<OpenFace> faces_;
    uint64_t uses_ = 0;
};

}  // namespace engine::gfx
