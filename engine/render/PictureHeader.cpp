/*
 * Finds a picture's format and size from its first bytes, without decoding any pixels.
 * ReadPictureHeader picks the PNG or JPEG reader by signature, and then applies the same size
 * limits to either result. Whichever step refuses the picture sets `error` and returns nullopt.
 */
#include "engine/render/PictureHeader.h"

#include <array>
#include <cstring>

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Widening each byte before the shift keeps a first byte of 0x80 or more out of the sign bit of an
// int. The caller makes sure that four bytes are there.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t BigEndian16(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 8) | p[1];
}

std::optional<PictureHeader> ReadPngHeader(std::span<const std::uint8_t> bytes, std::string& error) {
    // The signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 24 || BigEndian32(bytes.data() + 8) != 13 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        error = "a PNG picture without a complete header";
        return std::nullopt;
    }
    return PictureHeader{ImageFormat::Png, BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20)};
}

// Start-of-frame markers carry the size; 0xC4, 0xC8 and 0xCC share their range but are not frames.
bool IsFrameMarker(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// These markers have no length field; reading one would take the bytes of the next marker for a
// length.
bool IsStandaloneMarker(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Walks from marker to marker until a frame header turns up. Each `break` means that the data ran
// out or the frame segment is too short, and leads to the "cut short" error at the end.
std::optional<PictureHeader> ReadJpegHeader(std::span<const std::uint8_t> bytes, std::string& error) {
    // Skips the two-byte start marker, which the caller has already matched.
    std::size_t at = 2;
    while (at < bytes.size()) {
        if (bytes[at] != 0xFF) {
            error = "a JPEG picture whose markers are broken";
            return std::nullopt;
        }
        while (at < bytes.size() && bytes[at] == 0xFF)
            ++at;  // fill bytes
        if (at >= bytes.size())
            break;
        const std::uint8_t marker = bytes[at++];
        if (IsStandaloneMarker(marker))
            continue;
        // End of image or start of scan: compressed data follows a scan header, so stepping by
        // segment lengths ends here.
        if (marker == 0xD9 || marker == 0xDA) {
            error = "a JPEG picture without a frame header before its image data";
            return std::nullopt;
        }
        if (at + 2 > bytes.size())
            break;
        const std::uint32_t length = BigEndian16(bytes.data() + at);
        // The length counts its own two bytes, so anything smaller is malformed.
        if (length < 2) {
            error = "a JPEG picture whose markers are broken";
            return std::nullopt;
        }
        if (IsFrameMarker(marker)) {
            // length, precision, height, width.
            if (length < 7 || at + 7 > bytes.size())
                break;
            // Height is stored before width. The bytes 00 11 08 04 38 07 80 mean length 17,
            // precision 8, height 1080 and width 1920.
            return PictureHeader{ImageFormat::Jpeg, BigEndian16(bytes.data() + at + 5),
                                 BigEndian16(bytes.data() + at + 3)};
        }
        // Lands on the next marker: with FF E0 at offset 2 and a length of 16 at offset 4, the
        // walk goes on at 20.
        at += length;
    }
    error = "a JPEG picture cut short before its frame header";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes, std::string& error) {
    std::optional<PictureHeader> header;
    if (bytes.size() >= kPngSignature.size() &&
        std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) == 0) {
        header = ReadPngHeader(bytes, error);
    } else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        header = ReadJpegHeader(bytes, error);
    } else {
        error =
            "not a readable PNG or JPEG picture (its first bytes are the signature of neither, and only "
            "those formats are read)";
        return std::nullopt;
    }
    // The format's reader has already set `error`.
    if (!header)
        return std::nullopt;
    const std::string size = std::to_string(header->width) + " x " + std::to_string(header->height);
    if (header->width == 0 || header->height == 0) {
        error = "the picture's header gives an empty size (" + size + ")";
        return std::nullopt;
    }
    // The product is taken in 64 bits because 65536 x 65536 would wrap to 0 in 32.
    if (header->width > kMaxPictureSide || header->height > kMaxPictureSide ||
        std::uint64_t{header->width} * header->height > kMaxPicturePixels) {
        error = "the picture is too large (" + size + " pixels; at most " + std::to_string(kMaxPictureSide) +
                " on a side and " + std::to_string(kMaxPicturePixels) + " pixels in all)";
        return std::nullopt;
    }
    return header;
}

}  // namespace Engine
