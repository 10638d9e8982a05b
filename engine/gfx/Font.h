// The interface font: one font file opened through SDL_ttf at every pixel size text is drawn at,
// plain or emboldened, with or without an outline (SDL_ttf needs a face of its own for each). The
// file is named by a path or found through fontconfig; IRONSTACK_FONT overrides the default,
// DejaVu Sans Bold.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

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
    // A face kept open until Trim; the size is clamped to the bounds above, and the outline is in
    // pixels. Null only if SDL_ttf fails to open a file it opened before.
    _TTF_Font* Face(int pixelSize, bool bold, int outline);
    // Closes every face once more than `keep` are open, so text drawn at ever new sizes (a zoom)
    // cannot pile them up. Faces handed out before are invalid afterwards.
    void Trim(size_t keep);

private:
    explicit Font(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
    std::map<std::tuple<int, bool, int>, _TTF_Font*> faces_;
};

}  // namespace engine::gfx
