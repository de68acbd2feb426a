/*
 * Tries each face in order on a memory device context, counting the characters without a glyph,
 * and stops early at a face that lacks none. A face that can't be checked gives no count and is
 * passed over.
 */
#include "ui/toolkit/win32/Win32FaceChoice.h"

#include <optional>

#include "ui/toolkit/win32/Win32Api.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace toolkit::win32 {

namespace {

// How many of the characters the face lacks; nothing when the face is not installed.
std::optional<int> MissingCharacters(HDC dc, const std::wstring& face, std::wstring_view characters)
{
    LOGFONTW description{};
    description.lfHeight = -11;
    description.lfCharSet = RUSSIAN_CHARSET;
    lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&description);
    if (font == nullptr)
        return std::nullopt;
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t realised[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, realised);
    std::optional<int> missing;
    // The font mapper always selects some font, so only the realised name tells whether this face
    // was found. A name cut to fit lfFaceName doesn't match either.
    if (lstrcmpiW(realised, face.c_str()) == 0) {
        std::vector<WORD> glyphs(characters.size());
        const std::wstring text(characters);
        if (GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                             GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR) {
            missing = 0;
            // The flag makes GDI mark a missing glyph with 0xFFFF; a character listed twice counts
            // twice.
            for (WORD glyph : glyphs)
                *missing += glyph == 0xFFFF ? 1 : 0;
        }
    }
    // A font must be out of the device context before it is deleted.
    SelectObject(dc, previous);
    DeleteObject(font);
    return missing;
}

} // namespace

std::string FirstFaceWithCharacters(const std::vector<std::string>& faces, std::wstring_view characters)
{
    HDC dc = CreateCompatibleDC(nullptr);
    std::string best;
    // One above the worst count, so an installed face lacking everything still beats none: for 3
    // characters the start is 4, and 3 wins.
    int fewest = static_cast<int>(characters.size()) + 1;
    for (const std::string& face : faces) {
        const std::optional<int> missing = MissingCharacters(dc, ToWide(face), characters);
        if (missing && *missing < fewest) {
            best = face;
            fewest = *missing;
            if (fewest == 0)
                break;
        }
    }
    DeleteDC(dc);
    return best;
}

} // namespace toolkit::win32
