#include "ui/toolkit/win32/Win32Fonts.h"

#include "ui/toolkit/win32/Win32CyrillicFaces.h"
#include "ui/toolkit/win32/Win32Density.h"
#include "ui/toolkit/win32/Win32Text.h"

namespace toolkit::win32 {

Fonts::~Fonts()
{
    if (measuring_ != nullptr)
        DeleteDC(measuring_);
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
}

HFONT Fonts::Get(const TFont& font)
{
    const Key key{font.Name, font.Height, font.Bold};
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    const std::wstring face = ToWide(font.Name);
    if (provided_.insert(face).second)
        ProvideCyrillicFace(face, PrimaryMonitorPixelsPerInch());
    LOGFONTW description{};
    description.lfHeight = font.Height;
    description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    // The window's texts are Russian: under a Western code page the default character set would
    // pick a face without Cyrillic, whose letters draw as bars.
    description.lfCharSet = RUSSIAN_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT created = CreateFontIndirectW(&description);
    if (created == nullptr)
        created = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace(key, created);
    return created;
}

TSize Fonts::Measure(const TFont& font, std::string_view text)
{
    // One memory device context of the screen's kind for the whole run: each label measures its
    // text a few times while the window is built.
    if (measuring_ == nullptr)
        measuring_ = CreateCompatibleDC(nullptr);
    HFONT handle = Get(font);
    if (selected_ != handle) {
        SelectObject(measuring_, handle);
        selected_ = handle;
    }
    const Key key{font.Name, font.Height, font.Bold};
    auto height = heights_.find(key);
    if (height == heights_.end()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(measuring_, &metrics);
        height = heights_.emplace(key, metrics.tmHeight).first;
    }
    const std::wstring wide = ToWide(text);
    SIZE size{0, 0};
    if (!wide.empty())
        GetTextExtentPoint32W(measuring_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return {size.cx, height->second};
}

TFont FromLogFont(const LOGFONTW& font)
{
    return {FromWide(font.lfFaceName), font.lfHeight, font.lfWeight >= FW_BOLD};
}

} // namespace toolkit::win32
