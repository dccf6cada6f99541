#pragma once
// Reads and writes 8-bit RGBA pictures as PNG files (screenshots and the tests that check them).
#include <cstdint>
#include <string>
#include <vector>

namespace gh {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel
    const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

class PngFile {
public:
    static bool write(const std::string& path, const RgbaImage& image, std::string& error);
    static bool read(const std::string& path, RgbaImage& image, std::string& error);
};

}  // namespace gh
