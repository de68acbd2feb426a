#pragma once
// base64url (RFC 4648, section 5: '-' and '_' for '+' and '/'), without padding: the alphabet of an
// address's part after '#', which needs no escaping there.

#include <optional>
#include <string>
#include <string_view>

namespace order {

//   "" -> "",   "\xFB\xFF" -> "-_8",   "Ma" -> "TWE".
std::string Base64UrlEncoded(std::string_view bytes);

struct TBase64Decoded {
    std::string Bytes;
    std::string Failure;  // empty on success
};

// Refuses any other character ("знак «+» на месте 3 — не из base64url"), a length that leaves a
// lone character ("длина не кратна base64url"), and padding ('=').
TBase64Decoded Base64UrlDecoded(std::string_view text);

} // namespace order
