#pragma once
// Test helpers: a renderer on SDL's offscreen driver (no display needed) and picture checks.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"

namespace gh {

class Engine;

// Installs a hidden offscreen renderer of the given size into the engine; null with the reason.
Renderer* installOffscreenRenderer(Engine& engine, int width, int height, std::string& error);
// The pixel a world point lands on in the active camera's view of a picture of that size.
glm::ivec2 projectToPixel(const Engine& engine, const glm::vec3& world, int width, int height);
// Mean colour of a small square around a pixel.
glm::vec3 meanColour(const RgbaImage& image, glm::ivec2 centre, int radius = 3);
float colourDistance(const glm::vec3& a, const glm::vec3& b);
// Pixels in the box brighter than the threshold on every channel.
int brightPixels(const RgbaImage& image, glm::ivec2 min, glm::ivec2 max, int threshold = 235);

}  // namespace gh
