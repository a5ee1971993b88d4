#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes 8-bit RGBA pictures as PNG files (one IDAT chunk, zlib-compressed, no filtering), enough for
// screenshots that any viewer opens.
class PngWriter {
public:
    // The PNG bytes of `rgba` (width x height pixels, top row first); empty when the sizes do not match.
    static std::vector<uint8_t> Encode(int32_t width, int32_t height, const std::vector<uint8_t>& rgba);
    // Writes the file whole or not at all (a temporary file renamed into place); false with `error` set
    // when it cannot.
    static bool Write(const std::filesystem::path& path, int32_t width, int32_t height,
                      const std::vector<uint8_t>& rgba, std::string* error);
};

}  // namespace engine
