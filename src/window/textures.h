// The texture strip picTexture: thirteen 56 x 56 tiles stacked top to
// bottom, tile i at y = 56 i. Tile 0 is plain white (no texture); tiles 1..12
// are light greyscale patterns that darken what they are laid on by a bitwise
// AND. Every tile repeats seamlessly.
#pragma once

namespace quill {

class Surface;

inline constexpr int TextureTile = 56;
inline constexpr int TextureCount = 13;  // tiles 0..12

// Sizes the surface to the strip and draws the tiles.
void MakeTextureStrip(Surface& strip);

}  // namespace quill
