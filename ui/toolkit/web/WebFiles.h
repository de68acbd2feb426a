#pragma once
// What only a page offers the program, in the program's own types: the browser's storage, files
// downloaded and uploaded, the page's address and the part of it after '#', a link shared. The
// page's build of the program calls these (a desktop build has none of them).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace toolkit::web {

// ---- The browser's storage (localStorage): texts by key, kept across visits.
// "" when kept; else the browser's reason ("QuotaExceededError" when full, "SecurityError" when
// the user refuses the site its storage).
std::string KeepText(const std::string& key, const std::string& text);
// std::nullopt when none is kept (or the storage is refused).
std::optional<std::string> KeptText(const std::string& key);
void ForgetText(const std::string& key);

// ---- Files
// A file the user chose or dropped; Bytes is empty when it was larger than SetLargestFileRead
// allows (it was not read then) or could not be read.
struct TPageFile {
    std::string Name;
    std::size_t Size = 0;
    std::optional<std::string> Bytes;
};
// Files above this many bytes are not read at all, only their size is told (1 MiB at first).
void SetLargestFileRead(std::size_t largest);
// The browser saves the bytes as a download under that name.
void OfferDownload(const std::string& name, const std::string& type, const std::string& bytes);
// The browser's file input; `chosen` gets the file once read, later, and is never called when the
// user cancels. `accept`: the input's filter (".csv,text/csv").
void ChooseUpload(const std::string& accept, std::function<void(TPageFile)> chosen);
// A file dropped on a window, by the name FormEvents::FilesDropped gave; std::nullopt when none
// is held under it (taken already).
std::optional<TPageFile> TakeDroppedFile(const std::string& name);

// ---- The page's address
std::string AddressFragment();  // the part after '#', without it; "" when none
void ClearAddressFragment();    // gone from the address bar and the history entry, without a reload
std::string PageAddress();      // the address without the part after '#'

enum class TShared { Refused, Sheet, Copied };
// The system's share sheet where the browser has one (phones), else the clipboard.
TShared ShareLink(const std::string& address, const std::string& title);

} // namespace toolkit::web
