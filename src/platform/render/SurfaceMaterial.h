#pragma once
// What a surface is made of, for its texture (scene files write the number). Plain is the part's
// colour alone, as trucks, zombies and anything the data gives no material are drawn.
namespace gh {

enum class SurfaceMaterial : int {
    Plain = 0,
    Asphalt = 1,
    Sand = 2,
    Snow = 3,
    Grass = 4,
    Dirt = 5,
    Concrete = 6,
    Wood = 7,
    Rust = 8,
    MarkedAsphalt = 9,  // a driving pad: asphalt with painted lines
    RampDeck = 10,      // concrete with painted chevrons up the slope
};
inline constexpr int SurfaceMaterialCount = 11;

}  // namespace gh
