/*
 * Compresses bytes into a DEFLATE stream and expands such streams again. Deflated asks TMatcher at
 * each place for an earlier copy and sends literals or length-distance pairs through TBitWriter,
 * in one fixed-code block. Inflated runs a TInflater, which takes bits from TBitReader, decodes
 * symbols with THuffman and appends to an output that later matches copy from. Both directions
 * share the length and distance tables. Errors in a stream travel as TStreamFailure, which
 * Inflated turns into a reason.
 */
#include "order/Deflate.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace order {

namespace {

// Indexed by symbol - 257; a length is its base plus the value of its extra bits. Length 20 has
// index 12, so it is symbol 269 and 2 extra bits holding 20 - 19 = 1.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                         33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kMaxBits = 15;

// ---- Compressing ----

class TBitWriter {
public:
    // The low count bits of value, lowest first (the format's order for every field but codes).
    void Put(std::uint32_t value, int count)
    {
        // value must have no bits above count, as nothing is masked here. Fewer than 8 bits stay
        // between calls, so the 64-bit buffer has room for the next field.
        buffer_ |= static_cast<std::uint64_t>(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            bytes_ += static_cast<char>(buffer_ & 0xFF);
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    // A Huffman code, highest bit first.
    void PutCode(std::uint32_t code, int length)
    {
        // Put sends the lowest bit first, so the code is turned round: 110 becomes 011.
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Put(reversed, length);
    }
    std::string Finish()
    {
        if (filled_ > 0) bytes_ += static_cast<char>(buffer_ & 0xFF);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

// The fixed code has four ranges of consecutive codes: 'a' (97) is 0x30 + 97 = 0x91 in 8 bits, and
// 256, the end of the block, is seven zero bits.
void PutLiteralOrLength(TBitWriter& out, int symbol)
{
    if (symbol < 144) out.PutCode(0x30u + static_cast<std::uint32_t>(symbol), 8);
    else if (symbol < 256) out.PutCode(0x190u + static_cast<std::uint32_t>(symbol - 144), 9);
    else if (symbol < 280) out.PutCode(static_cast<std::uint32_t>(symbol - 256), 7);
    else out.PutCode(0xC0u + static_cast<std::uint32_t>(symbol - 280), 8);
}

// Walks down from the last base to the largest one not above value, so 258 finds its own code
// rather than 227 plus 31. value must be at least base[0], or the walk would leave the table.
template <std::size_t N>
std::size_t CodeOf(const std::array<std::uint16_t, N>& base, int value)
{
    std::size_t code = N - 1;
    while (base[code] > value) --code;
    return code;
}

void PutMatch(TBitWriter& out, int length, int distance)
{
    const std::size_t lengthCode = CodeOf(kLengthBase, length);
    PutLiteralOrLength(out, 257 + static_cast<int>(lengthCode));
    out.Put(static_cast<std::uint32_t>(length - kLengthBase[lengthCode]), kLengthExtra[lengthCode]);
    const std::size_t distanceCode = CodeOf(kDistanceBase, distance);
    out.PutCode(static_cast<std::uint32_t>(distanceCode), 5);
    out.Put(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]), kDistanceExtra[distanceCode]);
}

constexpr std::size_t kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
// Bounds the work at each place; on repetitive input one chain can hold thousands of places.
constexpr int kChainSteps = 64;
constexpr int kHashBits = 14;

// Takes the top 14 bits of a 32-bit product that wraps round. Different triples may share a hash,
// so it just picks candidates and LongestAt compares the bytes. Needs three bytes from at on.
std::uint32_t HashAt(std::string_view bytes, std::size_t at)
{
    const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16 |
                            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
                            static_cast<unsigned char>(bytes[at + 2]);
    return (v * 2654435761u) >> (32 - kHashBits);
}

// Greedy LZ77: at each place the longest match among the latest kChainSteps places of the same hash.
class TMatcher {
public:
    explicit TMatcher(std::string_view bytes) : bytes_(bytes), head_(std::size_t{1} << kHashBits, kNone), prev_(bytes.size(), kNone) {}

    // Walks the chain from the newest place back and returns length and distance, or {0, 0} when
    // no match of at least 3 bytes is found. Must run before Insert(at), or the place would find
    // itself at distance 0.
    std::pair<int, int> LongestAt(std::size_t at) const
    {
        int bestLength = 0, bestDistance = 0;
        if (at + kMinMatch > bytes_.size()) return {0, 0};
        const int most = static_cast<int>(std::min<std::size_t>(kMaxMatch, bytes_.size() - at));
        std::size_t candidate = head_[HashAt(bytes_, at)];
        for (int step = 0; step < kChainSteps && candidate != kNone && at - candidate <= kWindow; ++step) {
            // The copy may run past at into itself: in ten 'a's, place 1 matches place 0 for 9
            // bytes at distance 1.
            int length = 0;
            while (length < most && bytes_[candidate + static_cast<std::size_t>(length)] == bytes_[at + static_cast<std::size_t>(length)]) ++length;
            if (length > bestLength) {
                bestLength = length;
                bestDistance = static_cast<int>(at - candidate);
                if (length == most) break;
            }
            candidate = prev_[candidate];
        }
        return bestLength >= kMinMatch ? std::pair{bestLength, bestDistance} : std::pair{0, 0};
    }

    // Puts the place at the head of its hash chain. Places must come once each and in rising
    // order: LongestAt stops at the first one beyond the window, taking the rest to be older
    // still. The last two places have no triple and stay out.
    void Insert(std::size_t at)
    {
        if (at + kMinMatch > bytes_.size()) return;
        const std::uint32_t hash = HashAt(bytes_, at);
        prev_[at] = head_[hash];
        head_[hash] = at;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};
    std::string_view bytes_;
    std::vector<std::size_t> head_;
    std::vector<std::size_t> prev_;
};

// ---- Inflating ----

struct TStreamFailure {
    std::string reason;
};

class TBitReader {
public:
    explicit TBitReader(std::string_view bytes) : bytes_(bytes) {}

    // The first bit read becomes the lowest. In the byte 0x4B, Bits(1) gives 1 and Bits(2) then
    // gives 1: a final block of the fixed codes. A count of 0 gives 0 and reads nothing, as codes
    // without extra bits need.
    std::uint32_t Bits(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (at_ >= bytes_.size()) throw TStreamFailure{"поток сжатых данных обрывается"};
            value |= static_cast<std::uint32_t>((static_cast<unsigned char>(bytes_[at_]) >> bit_) & 1u) << i;
            if (++bit_ == 8) {
                bit_ = 0;
                ++at_;
            }
        }
        return value;
    }
    void AlignToByte()
    {
        if (bit_ != 0) {
            bit_ = 0;
            ++at_;
        }
    }
    // Counts whole bytes from at_, so the reader must stand at a byte boundary. The view points
    // into the input.
    std::string_view Bytes(std::size_t count)
    {
        if (bytes_.size() - at_ < count) throw TStreamFailure{"поток сжатых данных обрывается"};
        const std::string_view part = bytes_.substr(at_, count);
        at_ += count;
        return part;
    }
    // A byte read in part counts as used up, so unread bits after the final block are ignored.
    bool AtEnd() const { return at_ + (bit_ != 0 ? 1 : 0) >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    int bit_ = 0;
};

[[noreturn]] void Corrupt(const char* what)
{
    throw TStreamFailure{std::string("поток сжатых данных испорчен: ") + what};
}

// A canonical Huffman code by its code lengths, decoded a bit at a time.
class THuffman {
public:
    // An over-full set of lengths is refused; an incomplete one only where allowIncomplete (the
    // format's one- or no-distance-code case), and then a code outside it is refused when met.
    THuffman(const std::uint8_t* lengths, std::size_t n, bool allowIncomplete) : symbols_(n)
    {
        for (std::size_t s = 0; s < n; ++s) ++counts_[lengths[s]];
        // left is the number of codes of this length still free. Lengths 1, 2, 2 give 1, then 0:
        // complete. Lengths 1, 1, 1 give -1: over-full.
        int left = 1;
        for (int len = 1; len <= kMaxBits; ++len) {
            left = left * 2 - counts_[static_cast<std::size_t>(len)];
            if (left < 0) Corrupt("код Хаффмана переполнен");
        }
        if (left > 0 && !allowIncomplete && static_cast<std::size_t>(counts_[0]) != n) Corrupt("код Хаффмана неполон");
        // offsets[len] is where the symbols of that length start in symbols_, which ends up sorted
        // by length, then by symbol: lengths 2, 1, 2 give the symbols 1, 0, 2.
        std::array<int, kMaxBits + 2> offsets{};
        for (int len = 1; len <= kMaxBits; ++len) offsets[static_cast<std::size_t>(len + 1)] = offsets[static_cast<std::size_t>(len)] + counts_[static_cast<std::size_t>(len)];
        for (std::size_t s = 0; s < n; ++s)
            if (lengths[s] != 0) symbols_[static_cast<std::size_t>(offsets[lengths[s]]++)] = static_cast<std::uint16_t>(s);
    }

    // first is the lowest code of the current length, index the place of its symbol. With symbols
    // 1, 0, 2 from lengths 2, 1, 2, a bit 1 is no code of length 1, so first becomes 2 and index
    // 1; another 1 makes code 3, and symbols_[1 + (3 - 2)] is 2.
    int Decode(TBitReader& in) const
    {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= static_cast<int>(in.Bits(1));
            const int count = counts_[static_cast<std::size_t>(len)];
            if (code - count < first) return symbols_[static_cast<std::size_t>(index + (code - first))];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        Corrupt("код вне кода Хаффмана");
    }

private:
    std::array<int, kMaxBits + 1> counts_{};
    std::vector<std::uint16_t> symbols_;
};

class TInflater {
public:
    TInflater(std::string_view stream, std::size_t mostBytes) : in_(stream), most_(mostBytes) {}

    std::string Run()
    {
        bool last = false;
        while (!last) {
            last = in_.Bits(1) == 1;
            switch (in_.Bits(2)) {
            case 0: Stored(); break;
            case 1: Fixed(); break;
            case 2: Dynamic(); break;
            default: Corrupt("блок неизвестного вида");
            }
        }
        if (!in_.AtEnd()) throw TStreamFailure{"после сжатых данных лишние байты"};
        return std::move(out_);
    }

private:
    // Called before each append, so out_ never exceeds most_ and the subtraction cannot wrap.
    void Room(std::size_t count)
    {
        if (most_ - out_.size() < count) throw TStreamFailure{"в распакованном виде больше " + std::to_string(most_) + " байт"};
    }

    void Stored()
    {
        // A stored block's length starts at a byte boundary; the 32 bits read next keep the reader
        // on one for Bytes.
        in_.AlignToByte();
        const std::uint32_t length = in_.Bits(16);
        if ((in_.Bits(16) ^ 0xFFFFu) != length) Corrupt("длина несжатого блока не сходится");
        Room(length);
        out_ += in_.Bytes(length);
    }

    void Fixed()
    {
        static const THuffman literals = [] {
            std::array<std::uint8_t, 288> lengths{};
            // Symbols 286 and 287 just make the code complete; Codes refuses them.
            for (std::size_t s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            return THuffman(lengths.data(), lengths.size(), false);
        }();
        // 30 of the 32 five-bit codes are given out, so the code is incomplete and Decode refuses
        // the other two.
        static const THuffman distances = [] {
            std::array<std::uint8_t, 30> lengths{};
            lengths.fill(5);
            return THuffman(lengths.data(), lengths.size(), true);
        }();
        Codes(literals, distances);
    }

    void Dynamic()
    {
        const std::size_t literalCount = in_.Bits(5) + 257;
        const std::size_t distanceCount = in_.Bits(5) + 1;
        const std::size_t lengthCodeCount = in_.Bits(4) + 4;
        if (literalCount > 286 || distanceCount > 30) Corrupt("слишком много кодов");
        static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, 19> lengthCodes{};
        for (std::size_t i = 0; i < lengthCodeCount; ++i) lengthCodes[kOrder[i]] = static_cast<std::uint8_t>(in_.Bits(3));
        const THuffman lengthCode(lengthCodes.data(), lengthCodes.size(), false);
        // Literal and distance lengths form one run, so a repeat may cross from one set into the
        // other.
        std::array<std::uint8_t, 286 + 30> lengths{};
        const std::size_t total = literalCount + distanceCount;
        for (std::size_t i = 0; i < total;) {
            const int symbol = lengthCode.Decode(in_);
            if (symbol < 16) {
                lengths[i++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t value = 0;
            std::size_t repeat = 0;
            // Symbol 16 repeats the length before it 3 to 6 times; 17 writes 3 to 10 zeros and 18
            // writes 11 to 138.
            if (symbol == 16) {
                if (i == 0) Corrupt("повтор длины без длины");
                value = lengths[i - 1];
                repeat = 3 + in_.Bits(2);
            } else {
                repeat = symbol == 17 ? 3 + in_.Bits(3) : 11 + in_.Bits(7);
            }
            // total is at most 316, the size of lengths, so this also keeps the writes inside the
            // array.
            if (i + repeat > total) Corrupt("длин кодов больше, чем кодов");
            for (; repeat > 0; --repeat) lengths[i++] = value;
        }
        if (lengths[256] == 0) Corrupt("нет кода конца блока");
        const THuffman literals(lengths.data(), literalCount, false);
        const THuffman distances(lengths.data() + literalCount, distanceCount, true);
        Codes(literals, distances);
    }

    void Codes(const THuffman& literals, const THuffman& distances)
    {
        while (true) {
            const int symbol = literals.Decode(in_);
            if (symbol < 256) {
                Room(1);
                out_ += static_cast<char>(symbol);
                continue;
            }
            if (symbol == 256) return;
            const std::size_t lengthCode = static_cast<std::size_t>(symbol - 257);
            if (lengthCode >= kLengthBase.size()) Corrupt("неверный код длины");
            const std::size_t length = kLengthBase[lengthCode] + in_.Bits(kLengthExtra[lengthCode]);
            const auto distanceCode = static_cast<std::size_t>(distances.Decode(in_));
            if (distanceCode >= kDistanceBase.size()) Corrupt("неверный код расстояния");
            const std::size_t distance = kDistanceBase[distanceCode] + in_.Bits(kDistanceExtra[distanceCode]);
            if (distance > out_.size()) Corrupt("ссылка раньше начала данных");
            Room(length);
            const std::size_t from = out_.size() - distance;
            // Goes byte by byte, as the source may include bytes this loop adds: after one 'a',
            // length 9 and distance 1 make ten of them.
            for (std::size_t k = 0; k < length; ++k) out_ += out_[from + k];
        }
    }

    TBitReader in_;
    std::size_t most_;
    std::string out_;
};

} // namespace

std::string Deflated(std::string_view bytes)
{
    TBitWriter out;
    out.Put(1, 1);  // the final block
    out.Put(1, 2);  // of the fixed codes
    TMatcher matcher(bytes);
    for (std::size_t at = 0; at < bytes.size();) {
        const auto [length, distance] = matcher.LongestAt(at);
        if (length == 0) {
            PutLiteralOrLength(out, static_cast<unsigned char>(bytes[at]));
            matcher.Insert(at++);
            continue;
        }
        PutMatch(out, length, distance);
        // The places inside the match are inserted too, so later matches can start there.
        for (int k = 0; k < length; ++k) matcher.Insert(at++);
    }
    PutLiteralOrLength(out, 256);
    return out.Finish();
}

TInflated Inflated(std::string_view stream, std::size_t mostBytes)
{
    try {
        return {TInflater(stream, mostBytes).Run(), ""};
    } catch (const TStreamFailure& failure) {
        return {"", failure.reason};
    }
}

} // namespace order
