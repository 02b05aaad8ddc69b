/*
 * Builds PNG and JPEG bytes in memory, passes them to Decode or EncodePng, and checks the pixels,
 * the size or the refusal that comes back. Ordinary pictures come from the stb writers through
 * Encode, while StreamedPng and OverflowingHuffmanJpeg assemble theirs piece by piece for 16-bit
 * samples, a huge picture and an oversized code table. The refusal tests for Decode look at the
 * reason text as well as the missing result.
 */
#include "engine/images/Images.hpp"

#include <stb_image_write.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <functional>

namespace Engine::Images {
namespace {

// Every byte is 200, alpha included. The stb writers may call append several times for one
// picture, so it adds to the end of out and does not replace what is there.
std::vector<uint8_t> Encode(int width, int height, bool jpeg) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  std::vector<uint8_t> out;
  auto append = [](void* context, void* data, int size) {
    auto* target = static_cast<std::vector<uint8_t>*>(context);
    target->insert(target->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (jpeg)
    stbi_write_jpg_to_func(append, &out, width, height, 4, pixels.data(), 90);
  else
    stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

// Writes the top byte first, with shifts of 24, 16, 8 and 0: 8192 (0x2000) becomes 00 00 20 00,
// the order PNG requires on any host.
void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length field counts the data alone, but the checksum covers the type and the data, so the
// two are joined in typed before crc32 runs. An empty chunk such as IEND still gets a checksum.
// type must hold at least four characters.
void AppendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  AppendBigEndian(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  AppendBigEndian(png, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A PNG of colour type 6 (RGBA) with the given bit depth, its rows (filter byte included) made one at
// a time by row(y) and deflated as a stream, so a huge picture never exists uncompressed.
std::vector<uint8_t> StreamedPng(uint32_t width, uint32_t height, uint8_t bitDepth,
                                 const std::function<std::vector<uint8_t>(uint32_t)>& row) {
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  // With the 8 bytes of width and height, these five make the 13-byte header. The zeros select
  // deflate, the standard filters and no interlacing, so rows follow from top to bottom.
  header.insert(header.end(), {bitDepth, 6, 0, 0, 0});
  AppendChunk(png, "IHDR", header);
  z_stream stream{};
  EXPECT_EQ(Z_OK, deflateInit(&stream, Z_BEST_COMPRESSION));
  std::vector<uint8_t> deflated;
  std::vector<uint8_t> buffer(1 << 16);
  auto pump = [&](std::vector<uint8_t>& input, int flush) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    // A full output buffer means deflate may have more to give, so the loop runs again. Once space
    // is left over, the input is used up, and the row it points into may be released by the
    // caller.
    do {
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      deflate(&stream, flush);
      deflated.insert(deflated.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  for (uint32_t y = 0; y < height; ++y) {
    std::vector<uint8_t> line = row(y);
    pump(line, Z_NO_FLUSH);
  }
  std::vector<uint8_t> none;
  // Finishing with no input writes out what deflate still holds and closes the zlib stream;
  // without it the IDAT data would be incomplete.
  pump(none, Z_FINISH);
  deflateEnd(&stream);
  AppendChunk(png, "IDAT", deflated);
  AppendChunk(png, "IEND", {});
  return png;
}

// The stb_image 2.27 crash inputs. Nine bytes: a Huffman table of 510 codes (255 of 1 bit, 255 of 2
// bits) whose code list is written past the 257 entries of stb's table.
const std::vector<uint8_t> kNineByteJpeg{0xFF, 0xD8, 0xFF, 0xC4, 0xFF, 0xFF, 0x00, 0xFF, 0xFF};

// A whole picture whose AC table holds 2,040 valid code lengths (255 each of 9 to 16 bits): stb
// accepts it, writes its code and symbol lists over the neighbouring tables, and then decodes the
// scan through what it overwrote.
std::vector<uint8_t> OverflowingHuffmanJpeg() {
  std::vector<uint8_t> jpeg{0xFF, 0xD8};
  jpeg.insert(jpeg.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});  // quantisation table 0: all ones
  jpeg.insert(jpeg.end(), 64, 1);
  jpeg.insert(jpeg.end(), {0xFF, 0xC0, 0x00, 0x0B, 8, 0, 8, 0, 8, 1, 1, 0x11, 0});  // 8 x 8, one component
  jpeg.insert(jpeg.end(), {0xFF, 0xC4, 0x00, 0x14, 0x00, 0, 1});                     // DC table 0: one code
  jpeg.insert(jpeg.end(), 14, 0);
  jpeg.push_back(0);
  constexpr int kCodes = 8 * 255;
  // The length counts itself, the table id, the 16 counts and the symbols: 2 + 1 + 16 + 2040 =
  // 2059, stored as 08 0B. The id 0x10 selects AC table 0.
  const int length = 2 + 1 + 16 + kCodes;
  jpeg.insert(jpeg.end(), {0xFF, 0xC4, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0x10});
  jpeg.insert(jpeg.end(), 8, 0);
  jpeg.insert(jpeg.end(), 8, 255);
  for (int i = 0; i < kCodes; ++i) jpeg.push_back(static_cast<uint8_t>(i));
  jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0x00, 0, 63, 0});
  jpeg.insert(jpeg.end(), 64, 0x5A);
  jpeg.insert(jpeg.end(), {0xFF, 0xD9});
  return jpeg;
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
  ImageData image{3, 2, {}};
  // 3 x 2 pixels of four channels need 24 bytes. The values 0, 10 ... 230 all differ, alpha among
  // them, so swapped channels or rows would show.
  for (int i = 0; i < 24; ++i) image.rgba.push_back(static_cast<uint8_t>(i * 10));
  std::vector<uint8_t> png = EncodePng(image);
  ASSERT_FALSE(png.empty());
  std::optional<ImageData> decoded = Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->rgba, image.rgba);
}

TEST(Image, DecodesJpeg) {
  std::optional<ImageData> decoded = Decode(Encode(16, 8, true));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 8);
  EXPECT_EQ(decoded->rgba.size(), 16u * 8 * 4);
  EXPECT_NEAR(decoded->rgba[0], 200, 3);
  EXPECT_EQ(decoded->rgba[3], 255);  // JPEG has no alpha
}

TEST(Image, SixteenBitPngDecodesStraightToEightBits) {
  // One pixel per row: red 0xABCD, green 0x1234, blue 0xFFFF, alpha 0xFFFF.
  std::vector<uint8_t> png = StreamedPng(1, 2, 16, [](uint32_t) {
    return std::vector<uint8_t>{0, 0xAB, 0xCD, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF};
  });
  std::string reason;
  std::optional<ImageData> decoded = Decode(png, &reason);
  ASSERT_TRUE(decoded) << reason;
  ASSERT_EQ(decoded->rgba.size(), 8u);
  // A tolerance of 1 accepts either the high byte or a rounded scaling to 8 bits. 0xFFFF gives
  // 0xFF both ways, so those channels are compared exactly.
  EXPECT_NEAR(decoded->rgba[0], 0xAB, 1);
  EXPECT_NEAR(decoded->rgba[1], 0x12, 1);
  EXPECT_EQ(decoded->rgba[2], 0xFF);
  EXPECT_EQ(decoded->rgba[3], 0xFF);
}

TEST(Image, TheLargestPictureInTheBudgetDecodes) {
  std::optional<ImageData> decoded = Decode(Encode(kMaxDecodedDimension, 1, false));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, kMaxDecodedDimension);
}

TEST(Image, ABombIsRefusedFromItsHeader) {
  // 8192 x 8192 RGBA of zeros: 256 MiB of pixels in about 255 KB.
  std::vector<uint8_t> bomb =
      StreamedPng(8192, 8192, 8, [](uint32_t) { return std::vector<uint8_t>(1 + 8192 * 4, 0); });
  // The file is far below the 64 MiB input limit, so its byte count cannot be the ground for
  // refusal; the reason has to quote the dimensions.
  EXPECT_LT(bomb.size(), 300'000u);
  std::string reason;
  EXPECT_FALSE(Decode(bomb, &reason));
  EXPECT_NE(reason.find("8192 x 8192 pixels"), std::string::npos) << reason;
}

TEST(Image, CrashInputsOfTheOldDecoderFailCleanly) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  for (const Case& c : {Case{"nine bytes", kNineByteJpeg}, Case{"overflowing table", OverflowingHuffmanJpeg()}}) {
    std::string reason;
    EXPECT_FALSE(Decode(c.bytes, &reason)) << c.name;
    EXPECT_NE(reason.find("JPEG"), std::string::npos) << c.name << ": " << reason;
  }
}

TEST(Image, FailuresGiveNoneWithAReason) {
  // Cut inside the picture data, after an intact header.
  std::vector<uint8_t> truncated = Encode(64, 64, false);
  // The closing IEND chunk is 12 bytes, so cutting 16 also takes the last 4 bytes of the chunk
  // before it. For the JPEG the same cut removes the end marker and the tail of the scan.
  truncated.resize(truncated.size() - 16);
  std::vector<uint8_t> truncatedJpeg = Encode(64, 64, true);
  truncatedJpeg.resize(truncatedJpeg.size() - 16);
  // One byte over the input limit. The PNG signature copied to the front keeps this from being
  // just another unknown format.
  std::vector<uint8_t> huge(kMaxInputBytes + 1, 0);
  std::copy_n(truncated.begin(), 8, huge.begin());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<Case> cases{
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
      {"empty", {}, "not a PNG or JPEG"},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a PNG or JPEG"},
      {"png signature only", std::vector<uint8_t>(truncated.begin(), truncated.begin() + 8), "PNG header"},
      {"too wide", Encode(4097, 1, false), "4097 x 1 pixels"},
      {"too tall", Encode(1, 4097, false), "1 x 4097 pixels"},
      {"too wide jpeg", Encode(4097, 1, true), "4097 x 1 pixels"},
      {"too large", huge, "64 MiB"},
      {"truncated", truncated, "PNG picture cannot be decoded"},
      {"truncated jpeg", truncatedJpeg, "JPEG picture cannot be decoded"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(Decode(c.bytes, &reason)) << c.name;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
  }
}

TEST(Image, EncodeRefusesAMalformedImage) {
  // 2 x 2 pixels need 16 bytes and get 15. The other two buffers match their dimensions, so it is
  // the zero size and the oversized width that must be refused.
  EXPECT_TRUE(EncodePng(ImageData{2, 2, std::vector<uint8_t>(15)}).empty());
  EXPECT_TRUE(EncodePng(ImageData{0, 0, {}}).empty());
  EXPECT_TRUE(EncodePng(ImageData{kMaxEncodedDimension + 1, 1, std::vector<uint8_t>(4 * (kMaxEncodedDimension + 1))})
                  .empty());
}

}  // namespace
}  // namespace Engine::Images
