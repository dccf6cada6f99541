// Screenshots as PNG: what is written reads back the same, and bad files are refused.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/PngFile.h"

namespace gh {
namespace {

TEST(PngFile, WhatIsWrittenReadsBackPixelForPixel) {
    RgbaImage image;
    image.width = 3;
    image.height = 2;
    // Two rows of three pixels, four bytes each. The alphas of 128 and 0 show that transparency is
    // kept and that the colour under a fully clear pixel survives. Unequal sides would reveal a
    // swapped width and height.
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                    10, 20, 30, 255, 40, 50, 60, 128, 255, 255, 255, 0};
    const std::string path = ::testing::TempDir() + "roundtrip.png";
    std::string error;
    ASSERT_TRUE(PngFile::write(path, image, error)) << error;
    RgbaImage back;
    ASSERT_TRUE(PngFile::read(path, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(PngFile, BadInputIsRefusedWithAReason) {
    std::string error;
    RgbaImage empty;
    EXPECT_FALSE(PngFile::write(::testing::TempDir() + "empty.png", empty, error));
    EXPECT_NE(error.find("empty"), std::string::npos);

    RgbaImage one;
    // A valid picture, so only the missing folder can make the write fail. Clearing the error
    // first keeps the earlier message from passing for this one.
    one.width = one.height = 1;
    one.pixels = {1, 2, 3, 4};
    error.clear();
    EXPECT_FALSE(PngFile::write(::testing::TempDir() + "no/such/folder/x.png", one, error));
    EXPECT_FALSE(error.empty());

    const std::string junk = ::testing::TempDir() + "junk.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // read() opens the file.
    std::ofstream(junk) << "not a picture";
    RgbaImage read;
    error.clear();
    EXPECT_FALSE(PngFile::read(junk, read, error));
    EXPECT_NE(error.find("junk.png"), std::string::npos);
}

}  // namespace
}  // namespace gh
