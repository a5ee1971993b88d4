// Screenshots as PNG files: a valid signature and header, the pixels back unchanged, all-or-nothing
// files, and pictures whose sizes do not add up refused.
#include "engine/window/png_writer.h"

#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 01 02 gives 258. Each byte is
// widened before the shift, since a byte of 0x80 or more moved up 24 bits would not fit a signed
// int. The caller keeps at + 3 inside the vector.
uint32_t ReadUint32(const std::vector<uint8_t>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

// The chunks of a PNG file by type, with their crc checked.
struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Walks the file from just after the 8-byte signature. Each chunk takes 12 bytes besides its data:
// length, type and crc, 4 each. A 13-byte IHDR therefore moves the position from 8 to 33.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> chunks;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const uint32_t length = ReadUint32(png, at);
        Chunk chunk;
        chunk.type.assign(png.begin() + static_cast<ptrdiff_t>(at + 4),
                          png.begin() + static_cast<ptrdiff_t>(at + 8));
        chunk.data.assign(png.begin() + static_cast<ptrdiff_t>(at + 8),
                          png.begin() + static_cast<ptrdiff_t>(at + 8 + length));
        // The crc covers the type and the data but not the length field, hence the start at + 4
        // and the 4 extra bytes.
        const uLong crc = crc32(0L, png.data() + at + 4, length + 4);
        EXPECT_EQ(static_cast<uint32_t>(crc), ReadUint32(png, at + 8 + length)) << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    // Stray bytes after the last whole chunk fail here.
    EXPECT_EQ(at, png.size());
    return chunks;
}

// For the 3 x 2 picture used here, red runs 0, 40 to 200 and green 255 down to 250, so no two
// pixels are alike and a swapped pixel or row shows up.
std::vector<uint8_t> Picture(int32_t width, int32_t height) {
    std::vector<uint8_t> rgba;
    for (int32_t i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {static_cast<uint8_t>(i * 40), static_cast<uint8_t>(255 - i), 7, 255});
    }
    return rgba;
}

TEST(PngWriter, ThePixelsComeBackFromTheFile) {
    const std::vector<uint8_t> rgba = Picture(3, 2);
    const std::vector<uint8_t> png = engine::PngWriter::Encode(3, 2, rgba);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    const std::vector<Chunk> chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(ReadUint32(chunks[0].data, 0), 3u);
    EXPECT_EQ(ReadUint32(chunks[0].data, 4), 2u);
    EXPECT_EQ(chunks[0].data[8], 8);  // bits per channel
    EXPECT_EQ(chunks[0].data[9], 6);  // RGBA
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");

    // Each row is one filter byte and 3 pixels of 4 bytes, 13 in all, so two rows make 26.
    std::vector<uint8_t> raw(2 * (1 + 3 * 4));
    // Holds the room available on entry to uncompress and the bytes really written afterwards,
    // which is why it is compared again below.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    ASSERT_EQ(
        uncompress(raw.data(), &rawSize, chunks[1].data.data(), static_cast<uLong>(chunks[1].data.size())),
        Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    for (int32_t y = 0; y < 2; ++y) {
        EXPECT_EQ(raw[static_cast<size_t>(y * 13)], 0);  // no filter
        for (int32_t b = 0; b < 12; ++b) {
            // Skips the filter byte of each row: for y = 1, b = 0 it compares raw[14] with
            // rgba[12].
            EXPECT_EQ(raw[static_cast<size_t>(y * 13 + 1 + b)], rgba[static_cast<size_t>(y * 12 + b)]);
        }
    }
}

// A refusal is an empty result. The 0 x 2 case has a matching byte count of 0, so it must be
// turned down for its width; 23 and 25 sit one byte either side of the 24 that 3 x 2 needs.
TEST(PngWriter, PicturesWhoseSizesDoNotAddUpAreRefused) {
    const struct {
        int32_t width;
        int32_t height;
        size_t bytes;
    } cases[] = {{0, 2, 0}, {3, -1, 0}, {3, 2, 23}, {3, 2, 25}};
    for (const auto& c : cases) {
        EXPECT_TRUE(engine::PngWriter::Encode(c.width, c.height, std::vector<uint8_t>(c.bytes, 0)).empty())
            << c.width << "x" << c.height << " with " << c.bytes << " bytes";
    }
}

TEST(PngWriter, AFileIsWrittenWholeOrNotAtAll) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("png_writer_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    const std::filesystem::path file = folder / "shot.png";
    ASSERT_TRUE(engine::PngWriter::Write(file, 3, 2, Picture(3, 2), &error)) << error;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    EXPECT_EQ(written, engine::PngWriter::Encode(3, 2, Picture(3, 2)));
    // After a successful write, no file with the .part ending remains beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.part"));

    // A folder that does not exist: an error, and nothing left behind.
    EXPECT_FALSE(engine::PngWriter::Write(folder / "missing" / "shot.png", 3, 2, Picture(3, 2), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    // A bad picture leaves an existing file as it was.
    EXPECT_FALSE(engine::PngWriter::Write(file, 3, 2, std::vector<uint8_t>(5, 0), &error));
    EXPECT_EQ(std::filesystem::file_size(file), written.size());
    std::filesystem::remove_all(folder);
}

}  // namespace
