/*
 * Turns labels into textures when first asked for and lends out pointers to the cached ones. get
 * looks a text up under its size and wrap width, renders it on a miss with a font opened on
 * demand, and stamps it with the frame counter; endFrame advances the counter and deletes entries
 * whose stamp is too old. open must succeed first, and the GL context must be current wherever
 * textures are made or deleted, the destructor included.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/render/Gl.h"

namespace gh {

namespace {
constexpr int64_t KeepFrames = 120;  // a label unseen for two seconds goes
constexpr int MinSize = 4, MaxSize = 256;
}  // namespace

// The font has no tab glyph; labels use tabs to line columns up.
std::string TextCache::expandTabs(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t') out += "    ";
        else out += c;
    }
    return out;
}

TextCache::~TextCache() {
    for (auto& [key, map] : textures_)
        for (auto& [text, tex] : map) glDeleteTextures(1, &tex.texture);
    // Fonts must be closed before SDL_ttf shuts down.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

bool TextCache::open(const std::string& fontPath, std::string& error) {
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = std::string("SDL_ttf did not start: ") + TTF_GetError();
            return false;
        }
        // Remembered even if the font then fails to open, so another try doesn't start SDL_ttf
        // again and one TTF_Quit matches it.
        ttfStarted_ = true;
    }
    TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), 16);
    if (!probe) {
        error = "cannot open the font " + fontPath + ": " + TTF_GetError();
        return false;
    }
    fonts_[16] = probe;
    // Set last: isOpen reads the path, so it turns true only once a font has loaded.
    fontPath_ = fontPath;
    return true;
}

TTF_Font* TextCache::font(int pixelSize) {
    // Clamped before the lookup, so sizes 300 and 400 share the one font of 256.
    pixelSize = SDL_clamp(pixelSize, MinSize, MaxSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (f) fonts_[pixelSize] = f;
    return f;
}

const TextTexture* TextCache::get(const std::string& text, int pixelSize, int wrapAt) {
    if (text.empty() || !isOpen()) return nullptr;
    auto& map = textures_[{pixelSize, wrapAt}];
    if (auto it = map.find(text); it != map.end()) {
        it->second.lastUsed = frame_;
        // Later insertions don't move map entries, so the pointer holds until a sweep in endFrame
        // drops the text.
        return &it->second;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    const std::string shown = expandTabs(text);
    SDL_Surface* drawn = wrapAt > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, shown.c_str(), white, Uint32(wrapAt))
                                    : TTF_RenderUTF8_Blended(f, shown.c_str(), white);
    if (!drawn) return nullptr;
    // This format is R, G, B, A in byte order on any machine, as the GL upload below expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    TextTexture tex;
    tex.width = rgba->w;
    tex.height = rgba->h;
    tex.lastUsed = frame_;
    glGenTextures(1, &tex.texture);
    glBindTexture(GL_TEXTURE_2D, tex.texture);
    // Rows may be padded, so GL is told their true length in pixels. It is put back to 0
    // afterwards, as the setting would skew other uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return &map.emplace(text, tex).first->second;
}

std::string TextCache::missingGlyphs(const std::string& text) {
    TTF_Font* f = isOpen() ? font(16) : nullptr;
    // With no font to ask, the whole text counts as missing.
    if (!f) return text;
    std::string missing;
    for (size_t i = 0; i < text.size();) {
        // One UTF-8 sequence: its length from the lead byte, its code point from the rest.
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the lead byte's payload bits. For C3 A9 the mask is 1F, leaving 3; the next byte
        // adds 29, giving code point E9.
        Uint32 code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        // A character that occurs twice is listed twice.
        if (!TTF_GlyphIsProvided32(f, code)) missing += text.substr(i, length);
        i += length;
    }
    return missing;
}

bool TextCache::measure(const std::string& text, int pixelSize, int& width, int& height) {
    TTF_Font* f = isOpen() ? font(pixelSize) : nullptr;
    // Measured with tabs expanded, as get draws it, but without wrapping.
    return f && TTF_SizeUTF8(f, expandTabs(text).c_str(), &width, &height) == 0;
}

void TextCache::endFrame() {
    ++frame_;
    // Sweep now and then, not every frame.
    if (frame_ % 60 != 0) return;
    // With a sweep each 60 frames and a limit of 120, a label goes 121 to 180 frames after its
    // last use.
    for (auto& [key, map] : textures_) {
        for (auto it = map.begin(); it != map.end();) {
            if (frame_ - it->second.lastUsed > KeepFrames) {
                glDeleteTextures(1, &it->second.texture);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }
}

size_t TextCache::size() const {
    size_t n = 0;
    for (auto& [key, map] : textures_) n += map.size();
    return n;
}

}  // namespace gh
