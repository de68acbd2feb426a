#include "ui/toolkit/web/WebFiles.h"

#include <limits>
#include <string_view>
#include <utility>

#include "ui/toolkit/web/WebFailures.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

// The file the page holds under the name, taken out of its hold: its name and size, and its bytes
// copied into the module whole (the page read them only when the size allowed).
std::optional<TPageFile> TakeFile(std::string_view name)
{
    double size = 0;
    std::optional<std::string> fileName = TakeAnswer(kubaturnik_take_file(name.data(), name.size(), &size));
    if (!fileName)
        return std::nullopt;
    // A size beyond what the module can count stays the largest it can.
    constexpr auto largest = std::numeric_limits<std::size_t>::max();
    TPageFile file{std::move(*fileName), size >= static_cast<double>(largest) ? largest : static_cast<std::size_t>(size),
                   std::nullopt};
    file.Bytes = TakeAnswer(kubaturnik_taken_file_bytes());
    return file;
}

// Where the page sends the chosen file; the one upload the page runs at a time has its answer.
class TUploadTarget final : private TEventTarget {
public:
    TUploadTarget() : link_(*this) {}
    TLinkRef Handle() const { return link_.Handle(); }
    std::function<void(TPageFile)> Chosen;

private:
    int HandleEvent(TEventKind kind, int) override
    {
        std::optional<TPageFile> file = TakeFile("chosen");
        std::function<void(TPageFile)> chosen = std::move(Chosen);
        if (kind == TEventKind::FileChosen && file && chosen)
            RunGuarded([&] { chosen(std::move(*file)); });
        return 0;
    }

    TEventLink link_;
};

TUploadTarget& UploadTarget()
{
    static TUploadTarget target;
    return target;
}

} // namespace

std::string KeepText(const std::string& key, const std::string& text)
{
    return TakeText(kubaturnik_keep_text(key.data(), key.size(), text.data(), text.size()));
}

std::optional<std::string> KeptText(const std::string& key)
{
    return TakeAnswer(kubaturnik_kept_text(key.data(), key.size()));
}

void ForgetText(const std::string& key) { kubaturnik_forget_text(key.data(), key.size()); }

void SetLargestFileRead(std::size_t largest) { kubaturnik_set_largest_file(static_cast<double>(largest)); }

void OfferDownload(const std::string& name, const std::string& type, const std::string& bytes)
{
    kubaturnik_offer_download(name.data(), name.size(), type.data(), type.size(), bytes.data(), bytes.size());
}

void ChooseUpload(const std::string& accept, std::function<void(TPageFile)> chosen)
{
    TUploadTarget& target = UploadTarget();
    target.Chosen = std::move(chosen);
    Batch().Call("chooseUpload", target.Handle(), accept);
}

std::optional<TPageFile> TakeDroppedFile(const std::string& name)
{
    return TakeFile(name);
}

std::string AddressFragment() { return TakeText(kubaturnik_address_fragment()); }
void ClearAddressFragment() { kubaturnik_clear_address_fragment(); }
std::string PageAddress() { return TakeText(kubaturnik_page_address()); }

TShared ShareLink(const std::string& address, const std::string& title)
{
    const int outcome = kubaturnik_share_link(address.data(), address.size(), title.data(), title.size());
    return outcome == 1 ? TShared::Sheet : outcome == 2 ? TShared::Copied : TShared::Refused;
}

} // namespace toolkit::web
