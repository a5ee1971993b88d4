/*
 * Builds a PNG in memory and then stores it. Encode puts a filter byte before each row, compresses
 * the rows as one block and wraps the parts in chunks through PutChunk. Write calls Encode first,
 * so a picture that cannot be encoded touches no file.
 */
#include "engine/window/png_writer.h"

#include <zlib.h>

#include <fstream>
#include <system_error>

namespace engine {

namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void PutUint32(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutUint32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutUint32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(int32_t width, int32_t height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return {};
    }
    // Each row starts with its filter type (0: none).
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    // A picture 2 wide and 3 high takes (8 + 1) * 3 = 27 bytes.
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = rgba.begin() + static_cast<ptrdiff_t>(rowBytes * static_cast<size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<ptrdiff_t>(rowBytes));
    }
    // Starts as the worst-case size for the buffer; compress2 replaces it with the size really
    // used, and the resize below cuts off the unused tail.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        return {};
    }
    compressed.resize(compressedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutUint32(header, static_cast<uint32_t>(width));
    PutUint32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::filesystem::path& path, int32_t width, int32_t height,
                      const std::vector<uint8_t>& rgba, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    const std::vector<uint8_t> png = Encode(width, height, rgba);
    if (png.empty()) return fail("the picture could not be encoded");
    std::filesystem::path temporary = path;
    // The temporary file lies in the target's own directory, so the rename does not have to move
    // data between file systems.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot write \"" + temporary.string() + "\"");
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes the buffered bytes, so a failure such as a full disk may show only in
        // the check after it.
        out.close();
        if (!out) return fail("cannot write \"" + temporary.string() + "\"");
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        // Reusing code here drops the rename's error, which the message does not need.
        std::filesystem::remove(temporary, code);
        return fail("cannot write \"" + path.string() + "\"");
    }
    return true;
}

}  // namespace engine
