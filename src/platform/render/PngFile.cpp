/*
 * Writes and reads RGBA pictures through libpng, reporting failure as false with a message in
 * error. libpng signals an error by calling onPngError, which jumps back to the setjmp point of
 * the running function. Each function therefore sets that point before its first reading or
 * writing call, and frees the libpng structs before returning from there. FilePtr closes the file
 * on every return.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace gh {

namespace {

struct FileCloser {
    // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// libpng would print to stderr; the caller gets the reason instead.
void onPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onPngWarning(png_structp, png_const_charp) {}

}  // namespace

bool PngFile::write(const std::string& path, const RgbaImage& image, std::string& error) {
    // The signs are tested before the casts, which would turn a negative into a huge size. The
    // pixel count must match exactly because rows are found by width: 2 x 3 needs 24 bytes.
    // Testing before fopen keeps a bad picture from emptying an existing file.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        error = "screenshot " + path + ": the picture is empty";
        return false;
    }
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "screenshot " + path + ": cannot open the file for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    // info is null if either creation failed, so one test covers both.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "screenshot " + path + ": out of memory";
        return false;
    }
    // An error in any png call below lands here. Make no object with a destructor between this and
    // those calls, as the jump would skip it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "screenshot " + path + ": writing failed";
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.pixels.data() + size_t(y) * size_t(image.width) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool PngFile::read(const std::string& path, RgbaImage& image, std::string& error) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = path + ": cannot open";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = path + ": out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = path + ": not a readable PNG file";
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Whatever the file holds, hand back 8-bit RGBA.
    png_set_expand(png);
    // These steps bring 16-bit and grey pictures to 8-bit RGB, and add opaque alpha where there is
    // none.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Must follow the settings above, so that rows come out at the 4 bytes a pixel the buffer is
    // sized for.
    png_read_update_info(png, info);
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    // image changes from here on, so a later failure returns false with it partly filled.
    image.pixels.assign(size_t(image.width) * size_t(image.height) * 4, 0);
    for (int y = 0; y < image.height; ++y) png_read_row(png, image.pixels.data() + size_t(y) * size_t(image.width) * 4, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace gh
