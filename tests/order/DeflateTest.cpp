// The link's byte layers: base64url against RFC 4648's vectors, the inflater against streams that
// zlib wrote (python3 zlib, raw deflate, when these tests were written), the compressor by round trip,
// and the inflater's refusals: truncation, corruption, trailing bytes and its output bound.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "order/Base64Url.h"
#include "order/Deflate.h"

namespace {

using order::Deflated;
using order::Inflated;

// Each pair is checked both ways. Lengths 0 to 6 cover every remainder modulo 3, and the texts
// carry no '=' padding. The last pair tests the two characters that base64 writes differently: the
// bits of FB FF, filled up with 00, are 111110 111111 111100, the indices 62, 63 and 60, written
// '-', '_' and '8'.
TEST(Base64UrlTest, EncodesAndDecodesTheRfcVectors)
{
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""},         {"f", "Zg"},         {"fo", "Zm8"},          {"foo", "Zm9v"},
                 {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "-_8"}};
    for (const auto& c : cases) {
        EXPECT_EQ(order::Base64UrlEncoded(c.bytes), c.text);
        const order::TBase64Decoded decoded = order::Base64UrlDecoded(c.text);
        EXPECT_EQ(decoded.Failure, "") << c.text;
        EXPECT_EQ(decoded.Bytes, c.bytes) << c.text;
    }
}

// Places in the messages count from 1: the '+' at index 4 is reported as 5. Five characters cannot
// be decoded because the fifth would bring only 6 bits, less than a byte.
TEST(Base64UrlTest, RefusesWhatIsNotBase64Url)
{
    const struct {
        const char* text;
        const char* failure;
    } cases[] = {{"Zm9v+g", "знак «+» на месте 5 — не из base64url"},
                 {"Zm8=", "знак «=» на месте 4 — не из base64url"},
                 {"Zm9vY", "длина не кратна base64url"},
                 {"Zm\n9vY", "знак «\\x0A» на месте 3 — не из base64url"}};
    for (const auto& c : cases) EXPECT_EQ(order::Base64UrlDecoded(c.text).Failure, c.failure) << c.text;
}

// The dynamic stream below holds exactly this text, so changing a letter here breaks its test. It
// must also stay defined above kZlibStreams, which copies it while the file's globals are
// initialized in order.
const std::string kFox =
    "the quick brown fox jumps over the lazy dog; the quick brown fox jumps over the lazy dog; the quick brown fox "
    "jumps over the lazy dog; pack my box with five dozen liquor jugs. sphinx of black quartz, judge my vow. pack my "
    "box with five dozen liquor jugs. sphinx of black quartz, judge my vow. ";

// Raw deflate streams from zlib: a dynamic block, a stored one, a fixed one, an empty stream.
const struct {
    const char* name;
    // Built with an explicit length, since some streams contain zero bytes at which a plain C
    // string would end.
    std::string stream;
    std::string bytes;
} kZlibStreams[] = {
    {"dynamic",
     std::string("\xb5\x8c\xdb\x15\x83\x20\x14\x04\x5b\xd9\x02\x3c\x36\x60\x35\x10\x79\x25\xc8\xe5\x8d\x52\x7d\xae\xd6"
                 "\x90\x7c\xee\x99\x99\xad\x56\x21\x35\xf7\xfa\x40\x66\x1a\x01\x9a\x4e\xbc\xdb\x11\x0b\xa8\xab\x8c\xca"
                 "\xd8\x8b\x79\x61\x27\xb3\x3d\xeb\x3f\x72\x14\xec\x1d\x17\x24\x4b\xc3\x55\x0b\xed\xba\x62\x34\x55\x80"
                 "\x77\xa9\x51\xe6\xd6\x94\x15\x25\x5a\x17\x4e\x90\x86\xf4\x77\x93\x9a\xc8\x75\x2e\x4c\x77\xa3\xee\x87"
                 "\x4e\x63\xfd\xf5\xdd\x17",
                 106),
     kFox},
    {"stored", std::string("\x01\x0d\x00\xf2\xff" "hello, stored", 18), "hello, stored"},
    {"fixed", std::string("\x4b\x4c\x4a\x4e\x44\x45\x00", 7), "abcabcabcabcabcabc"},
    {"empty", std::string("\x03\x00", 2), ""},
};

TEST(InflateTest, ReadsStreamsThatZlibWrote)
{
    for (const auto& c : kZlibStreams) {
        const order::TInflated inflated = Inflated(c.stream, 1 << 20);
        EXPECT_EQ(inflated.Failure, "") << c.name;
        EXPECT_EQ(inflated.Bytes, c.bytes) << c.name;
    }
}

TEST(InflateTest, RefusesEveryTruncationAndTrailingBytes)
{
    for (const auto& c : kZlibStreams) {
        // Cuts to every shorter length, 0 included. Only the presence of a failure is checked, not
        // its wording, as a cut can fall in any part of the stream.
        for (std::size_t size = 0; size < c.stream.size(); ++size) {
            const std::string failure = Inflated(c.stream.substr(0, size), 1 << 20).Failure;
            EXPECT_NE(failure, "") << c.name << " cut to " << size;
        }
        EXPECT_EQ(Inflated(c.stream + "x", 1 << 20).Failure, "после сжатых данных лишние байты") << c.name;
    }
    EXPECT_EQ(Inflated("", 10).Failure, "поток сжатых данных обрывается");
}

// Whole messages are compared, so each stream must be long enough to reach its own fault before
// the input runs out.
TEST(InflateTest, RefusesCorruptStreams)
{
    const struct {
        const char* name;
        std::string stream;
        const char* failure;
    } cases[] = {
        {"block type 3", std::string("\x07\x00", 2), "поток сжатых данных испорчен: блок неизвестного вида"},
        {"stored length check", std::string("\x01\x05\x00\x00\x00" "hello", 10),
         "поток сжатых данных испорчен: длина несжатого блока не сходится"},
        // A fixed block whose first code is a match of 3 at distance 1, with nothing before it.
        {"match before the start", std::string("\x03\x02\x00", 3), "поток сжатых данных испорчен: ссылка раньше начала данных"},
        // A dynamic block with every code length code 0.
        {"no codes", std::string("\x05\x00\x00\x00\x00\x00\x00\x00", 8), "поток сжатых данных испорчен: код вне кода Хаффмана"},
    };
    for (const auto& c : cases) EXPECT_EQ(Inflated(c.stream, 1 << 20).Failure, c.failure) << c.name;
}

TEST(InflateTest, StopsAtItsBoundOnWhatItWrites)
{
    // A megabyte of zeros deflates to about a kilobyte: the bound refuses it long before memory fills.
    const std::string bomb = Deflated(std::string(1 << 20, '\0'));
    // A loose limit: even at 13 bits for each match of 258 bytes, the cost with deflate's fixed
    // codes, some 4065 matches take about 6600 bytes.
    EXPECT_LT(bomb.size(), 10'000u);
    EXPECT_EQ(Inflated(bomb, 1000).Failure, "в распакованном виде больше 1000 байт");
    // The bound is inclusive: output of exactly that size passes, and the loop below expects a
    // refusal at one byte less.
    EXPECT_EQ(Inflated(bomb, 1 << 20).Bytes.size(), std::size_t{1} << 20);
    for (const auto& c : kZlibStreams) {
        // For the empty stream size() - 1 would wrap to the largest size_t, and nothing would be
        // refused.
        if (c.bytes.empty()) continue;
        EXPECT_NE(Inflated(c.stream, c.bytes.size() - 1).Failure, "") << c.name;
    }
}

// The inputs go past the format's limits: 1000 equal bytes exceed the longest match of 258, the
// noise exceeds the 65535 bytes of one stored block, and the words exceed the 32 KiB window. The
// seed is fixed, so each run sees the same data.
TEST(DeflateTest, WritesWhatTheInflaterReadsBack)
{
    std::mt19937 random(20);
    std::string noise(100'000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string words;
    while (words.size() < 200'000) words += std::to_string(random() % 1000) + (random() % 3 == 0 ? ";" : "\r\n");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"one byte", "a"},
                 {"a run longer than a match", std::string(1000, 'a')},
                 {"the fox", kFox},
                 {"noise", noise},
                 {"words over the whole window", words},
                 {"every byte", [] {
                      std::string all;
                      for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
                      return all + all;
                  }()}};
    for (const auto& c : cases) {
        const std::string stream = Deflated(c.bytes);
        // With the original size as the bound, a single byte too many is already a failure.
        const order::TInflated back = Inflated(stream, c.bytes.size());
        EXPECT_EQ(back.Failure, "") << c.name;
        // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of up to 200
        // kB.
        EXPECT_TRUE(back.Bytes == c.bytes) << c.name;
    }
    EXPECT_EQ(Deflated(""), std::string("\x03\x00", 2));
    // The text has 293 bytes, so its stream must stay below 195; the one from zlib takes 106.
    EXPECT_LT(Deflated(kFox).size(), kFox.size() * 2 / 3);
}

} // namespace
