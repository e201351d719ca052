#pragma once
// Loading pictures (PNG or JPEG files) as textures with their sprites.
//
// A picture may have a sidecar next to it, "<picture file>.json" (Room.png -> Room.png.json):
//
//     {
//       "filterMode": "Point",                         optional: "Point" or "Bilinear" (default)
//       "sprites": [
//         {"name": "door", "rect": [0, 0, 64, 128], "pivot": [0.5, 0], "pixelsPerUnit": 100}
//       ]
//     }
//
// "rect" is in picture pixels from the picture's bottom-left corner; "pivot" defaults to the
// centre [0.5, 0.5] and "pixelsPerUnit" to 100; a sprite without a name is called
// "<picture name>_<index>". Without a sidecar (or with no sprites in it) the picture is one sprite
// of the whole picture, pivot in the centre, 100 pixels per unit. The first sprite is the one a
// reference to the picture means.
//
// A picture that is missing or cannot be decoded (also: no codec installed) is reported with its
// path and replaced by a magenta placeholder texture (Texture::IsPlaceholder), which still gets
// the sidecar's sprites (each covering the whole placeholder), so every reference to it shows.

#include <filesystem>
#include <memory>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/render/Texture.h"

namespace Engine {

class ContentStore;

// The picture as a texture without sprites. A failure is logged as an error naming the path and
// gives the placeholder. Never nullptr.
std::unique_ptr<Texture> LoadTextureFile(const std::filesystem::path& path);

// Cuts the sprites of the picture at `picturePath` from `texture` (which takes ownership of them),
// following its sidecar when there is one. Problems in the sidecar are reported in `errors` with
// the sidecar's path and JSON pointer; bad entries are skipped, rectangles reaching outside the
// picture are clipped to it.
void LoadSpritesForPicture(const std::filesystem::path& picturePath, Texture& texture, ContentErrors& errors);

// LoadTextureFile + LoadSpritesForPicture, with a failure to read the picture also reported in
// `errors`. Never nullptr.
std::unique_ptr<Texture> LoadPicture(const std::filesystem::path& path, ContentErrors& errors);

// Registers the picture loader for ".png", ".jpg" and ".jpeg" resources with the store: such a
// resource loads as a Texture owning its sprites (so a texture reference and a sprite reference can
// both name it).
void RegisterPictureLoader(ContentStore& store);

}  // namespace Engine
