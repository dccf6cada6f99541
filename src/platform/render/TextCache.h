#pragma once
// Text drawn by SDL_ttf into textures, made once per string and size and reused while shown.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace gh {

struct TextTexture {
    unsigned texture = 0;
    int width = 0;   // pixels
    int height = 0;
    int64_t lastUsed = 0;
};

class TextCache {
public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Starts SDL_ttf on the given font file; false with the reason.
    bool open(const std::string& fontPath, std::string& error);
    bool isOpen() const { return !fontPath_.empty(); }
    // White text (tinted when drawn) at a pixel size; wrapAt > 0 wraps lines at that width.
    // Null for empty text or when the font cannot draw it.
    const TextTexture* get(const std::string& text, int pixelSize, int wrapAt = 0);
    // The width and height the text would take.
    bool measure(const std::string& text, int pixelSize, int& width, int& height);
    // The characters of the text (UTF-8) that the font has no glyph for, in order; empty when
    // it draws them all.
    std::string missingGlyphs(const std::string& text);
    // Drops textures not shown for a while; call once a frame.
    void endFrame();
    size_t size() const;
    static std::string expandTabs(const std::string& text);

private:
    TTF_Font* font(int pixelSize);
    using Key = std::pair<int, int>;  // pixel size, wrap width
    std::map<Key, std::unordered_map<std::string, TextTexture>> textures_;
    std::map<int, TTF_Font*> fonts_;
    std::string fontPath_;
    int64_t frame_ = 0;
    bool ttfStarted_ = false;
};

}  // namespace gh
