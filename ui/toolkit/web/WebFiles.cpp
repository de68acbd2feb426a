#include "ui/toolkit/web/WebFiles.h"

#include <memory>
#include <utility>

#include "ui/toolkit/web/WebFailures.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit::web {

namespace {

std::optional<TPageFile> FileFrom(const val& held)
{
    if (held.isNull() || held.isUndefined())
        return std::nullopt;
    TPageFile file{held["name"].as<std::string>(), static_cast<std::size_t>(held["size"].as<double>()), std::nullopt};
    const val bytes = held["bytes"];
    if (!bytes.isNull()) {
        std::string copy(bytes["length"].as<std::size_t>(), '\0');
        val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
            .call<void>("set", bytes);
        file.Bytes = std::move(copy);
    }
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
        std::optional<TPageFile> file = FileFrom(Page().call<val>("takeFile", std::string("chosen")));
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
    return Page().call<std::string>("keepText", key, text);
}

std::optional<std::string> KeptText(const std::string& key)
{
    const val kept = Page().call<val>("keptText", key);
    if (kept.isNull() || kept.isUndefined())
        return std::nullopt;
    return kept.as<std::string>();
}

void ForgetText(const std::string& key) { Page().call<void>("forgetText", key); }

void SetLargestFileRead(std::size_t largest) { Page().call<void>("setLargestFile", static_cast<double>(largest)); }

void OfferDownload(const std::string& name, const std::string& type, const std::string& bytes)
{
    Page().call<void>("offerDownload", name, type,
                      val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
}

void ChooseUpload(const std::string& accept, std::function<void(TPageFile)> chosen)
{
    TUploadTarget& target = UploadTarget();
    target.Chosen = std::move(chosen);
    Batch().Call("chooseUpload", target.Handle(), accept);
}

std::optional<TPageFile> TakeDroppedFile(const std::string& name)
{
    return FileFrom(Page().call<val>("takeFile", name));
}

std::string AddressFragment() { return Page().call<std::string>("addressFragment"); }
void ClearAddressFragment() { Page().call<void>("clearAddressFragment"); }
std::string PageAddress() { return Page().call<std::string>("pageAddress"); }

TShared ShareLink(const std::string& address, const std::string& title)
{
    const int outcome = Page().call<int>("shareLink", address, title);
    return outcome == 1 ? TShared::Sheet : outcome == 2 ? TShared::Copied : TShared::Refused;
}

} // namespace toolkit::web
