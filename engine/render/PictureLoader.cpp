/*
 * Turns a picture file into a texture and cuts its sprites as the JSON sidecar beside it says.
 * LoadPicture decodes the file through ReadPicture, or falls back to the placeholder, and then
 * hands the texture to LoadSpritesForPicture, which reads the sidecar, checks each entry and adds
 * the sprites. The texture has to exist first, because rectangles are checked against its size and
 * the sprites point back to it. Failures don't stop the load: they are collected as messages and a
 * usable texture still comes out.
 */
#include "engine/render/PictureLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentLimits.h"
#include "engine/scene/ContentStore.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonText.h"

namespace Engine {
namespace {

// One entry of the sidecar's "sprites" array as read, before any checking. The initialisers are
// the documented defaults for pivot and density; an empty name is filled in later from the
// picture's stem and the entry's index.
struct SidecarSprite {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("rect", rect);
        v.Field("pivot", pivot);
        v.Field("pixelsPerUnit", pixelsPerUnit);
    }
};

struct Sidecar {
    FilterMode filterMode = FilterMode::Bilinear;
    std::vector<SidecarSprite> sprites;
    // Set from the presence of the key, since the value alone can't tell an explicit "Bilinear"
    // from the default. It isn't visited as a field, so the JSON can't set it.
    bool hasFilterMode = false;  // the texture keeps its own mode otherwise

    void VisitFields(FieldVisitor& v) {
        v.Field("filterMode", filterMode);
        v.Field("sprites", sprites);
    }
};

// The generic form uses forward slashes on each platform, so reported paths read the same on
// Windows and elsewhere.
std::string PathText(const std::filesystem::path& path) {
    return path.generic_string();
}

// The decoded picture, or nullptr with `error` saying why not.
std::unique_ptr<Texture> ReadPicture(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        // Existence is asked only after the open has failed, to pick the message. The error_code
        // overload keeps a failing query from throwing.
        error = std::filesystem::exists(path, ec) ? "the file cannot be opened" : "the file does not exist";
        return nullptr;
    }
    // The size is checked before the read below, which puts the whole file into memory.
    if (std::string tooLarge = ContentFileSizeProblem(path); !tooLarge.empty()) {
        error = std::move(tooLarge);
        return nullptr;
    }
    // Stream buffer iterators copy the raw bytes; formatted reading would skip bytes that look
    // like whitespace.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    Image image;
    if (!DecodeImage(bytes, image, error))
        return nullptr;
    return std::make_unique<Texture>(std::move(image));
}

// The text promises a placeholder, so a caller that reports it must also substitute one, as both
// callers here do.
std::string FailureText(const std::filesystem::path& path, const std::string& why) {
    return "cannot read the picture '" + PathText(path) + "': " + why +
           "; a magenta placeholder is shown instead";
}

std::string PictureStem(const std::filesystem::path& path) {
    return path.stem().string();
}

// A query error or a directory of that name counts as no sidecar, and nothing is reported.
bool HasSidecar(const std::filesystem::path& sidecar) {
    std::error_code ec;
    return std::filesystem::is_regular_file(sidecar, ec);
}

// Reads the sidecar; false when it is unusable (reported).
bool ReadSidecar(const std::filesystem::path& sidecarPath, Sidecar& sidecar, ContentErrors& errors) {
    const std::string file = PathText(sidecarPath);
    if (const std::string tooLarge = ContentFileSizeProblem(sidecarPath); !tooLarge.empty()) {
        errors.Add(file, "", tooLarge);
        return false;
    }
    JsonParseResult parsed = ReadJsonFile(sidecarPath);
    if (!parsed) {
        errors.Add(file, "", parsed.Error());
        return false;
    }
    if (!parsed.Value().is_object()) {
        errors.Add(file, "", "expected an object with \"sprites\"");
        return false;
    }
    JsonFieldReader reader(file, errors);
    // Problems with single fields go into the error list but don't make the sidecar unusable; the
    // result is still true and the entries are checked one by one later.
    reader.Read(parsed.Value(), "", sidecar);
    sidecar.hasFilterMode = parsed.Value().contains("filterMode");
    return true;
}

// The entry's rectangle clipped to the picture; nullopt (reported) when nothing of it is left.
std::optional<Rect> CheckedRect(const SidecarSprite& entry, const Texture& texture, const std::string& file,
                                const std::string& pointer, ContentErrors& errors) {
    const Rect& r = entry.rect;
    // Written as a negated test so that a NaN size is refused too, since comparisons with NaN are
    // false.
    if (!(r.width > 0 && r.height > 0)) {
        errors.Add(file, pointer + "/rect",
                   "expected a rectangle [x, y, width, height] with a positive size");
        return std::nullopt;
    }
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    // Clips the edges, not the size: in a 100 x 100 picture, x 80 with width 40 gives edges 80 and
    // 120, the right one is cut to 100, and the width becomes 20. A rectangle starting at x 120
    // ends up with its right edge left of its left one, which the next test catches.
    const Rect clipped = Rect::MinMaxRect(std::max(r.XMin(), 0.0f), std::max(r.YMin(), 0.0f),
                                          std::min(r.XMax(), w), std::min(r.YMax(), h));
    if (clipped.width <= 0 || clipped.height <= 0) {
        errors.Add(file, pointer + "/rect",
                   "the rectangle lies outside the picture (" + std::to_string(texture.Width()) + " x " +
                       std::to_string(texture.Height()) + " pixels)");
        return std::nullopt;
    }
    if (!(clipped == r)) {
        errors.Add(file, pointer + "/rect",
                   "the rectangle reaches outside the picture (" + std::to_string(texture.Width()) + " x " +
                       std::to_string(texture.Height()) + " pixels); it is clipped");
    }
    return clipped;
}

}  // namespace

std::unique_ptr<Texture> LoadTextureFile(const std::filesystem::path& path) {
    std::string error;
    if (auto texture = ReadPicture(path, error))
        return texture;
    Log::Error(FailureText(path, error), LogContext{PathText(path)});
    return Texture::CreatePlaceholder();
}

void LoadSpritesForPicture(const std::filesystem::path& picturePath, Texture& texture,
                           ContentErrors& errors) {
    std::filesystem::path sidecarPath = picturePath;
    // Appends to the full file name instead of replacing the extension, so Room.png and Room.jpg
    // have separate sidecars.
    sidecarPath += ".json";
    const std::string stem = PictureStem(picturePath);
    Sidecar sidecar;
    if (HasSidecar(sidecarPath) && ReadSidecar(sidecarPath, sidecar, errors)) {
        if (sidecar.hasFilterMode)
            texture.filterMode = sidecar.filterMode;
        const std::string file = PathText(sidecarPath);
        const Rect whole(0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
        for (std::size_t i = 0; i < sidecar.sprites.size(); ++i) {
            const SidecarSprite& entry = sidecar.sprites[i];
            const std::string pointer = "/sprites/" + std::to_string(i);
            // The index is the position in the array, counting skipped entries too: the third
            // unnamed entry of Room.png is "Room_2" whatever happened to the first two.
            std::string name = entry.name.empty() ? stem + "_" + std::to_string(i) : entry.name;
            // Names must be unique within the texture because sprites are looked up by name; the
            // earlier one wins.
            if (texture.FindSprite(name)) {
                errors.Add(file, pointer + "/name",
                           "a sprite named '" + name + "' comes earlier; this one is skipped");
                continue;
            }
            // The sidecar's rectangles are meant for the real picture's size, so on a placeholder
            // they are ignored and not reported as errors.
            std::optional<Rect> rect = texture.IsPlaceholder()
                                           ? std::optional<Rect>(whole)
                                           : CheckedRect(entry, texture, file, pointer, errors);
            if (!rect)
                continue;
            // Unlike a bad rectangle, a bad density doesn't cost the sprite; it is replaced by 100
            // below.
            if (!(entry.pixelsPerUnit > 0))
                errors.Add(file, pointer + "/pixelsPerUnit", "expected a positive number; 100 is used");
            texture.AddSprite(Sprite::Create(&texture, *rect, entry.pivot,
                                             entry.pixelsPerUnit > 0 ? entry.pixelsPerUnit : 100,
                                             std::move(name)));
        }
    }
    // Also reached when the sidecar was unusable or all its entries were refused, so the texture
    // leaves here with a sprite.
    if (texture.GetSpriteCount() == 0)
        texture.AddSprite(Sprite::Whole(&texture, stem));
}

// Calls ReadPicture directly, not LoadTextureFile, so that the failure goes into the caller's
// error list instead of the log.
std::unique_ptr<Texture> LoadPicture(const std::filesystem::path& path, ContentErrors& errors) {
    std::string error;
    std::unique_ptr<Texture> texture = ReadPicture(path, error);
    if (!texture) {
        errors.Add(PathText(path), "", FailureText(path, error));
        texture = Texture::CreatePlaceholder();
    }
    LoadSpritesForPicture(path, *texture, errors);
    return texture;
}

void RegisterPictureLoader(ContentStore& store) {
    auto loader = [](const ResourceFile& file, ContentErrors& errors) -> std::unique_ptr<Asset> {
        return LoadPicture(file.path, errors);
    };
    for (const char* extension : {".png", ".jpg", ".jpeg"})
        store.RegisterLoader(extension, loader);
}

}  // namespace Engine
