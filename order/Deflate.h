#pragma once
// Raw DEFLATE streams (RFC 1951), for the order's link. The compressor writes one block of the fixed
// Huffman codes with matches found in a 32 KiB window; the inflater reads every stream the format
// allows (stored, fixed and dynamic blocks) and stops at a bound on what it writes, so that no
// small stream makes it fill memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace order {

//   "" -> "\x03\x00";   "aaaaaaaaaa" -> "KL\x84\x01\x00" (a literal, then one match of 9).
std::string Deflated(std::string_view bytes);

struct TInflated {
    std::string Bytes;
    std::string Failure;  // empty on success
};

// The bytes of one stream that ends with its final block and nothing after it, at most mostBytes of
// them. Failures (Bytes then unspecified):
//   "поток сжатых данных обрывается",  "поток сжатых данных испорчен: <what>",
//   "после сжатых данных лишние байты",  "в распакованном виде больше <mostBytes> байт".
TInflated Inflated(std::string_view stream, std::size_t mostBytes);

} // namespace order
