#pragma once
// Whether the surfaces are drawn with their materials' tiles, saved as "Textures" (0 auto, 1 off,
// 2 on). Off draws every surface in its colour alone, the tiles' average.
namespace gh {

struct TextureQuality {
    static constexpr const char* Key = "Textures";
    enum Level : int { Off = 1, On = 2 };
};

}  // namespace gh
