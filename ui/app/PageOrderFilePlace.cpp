// The page's place of the order's file: a download of the order's file to save it, the browser's
// file input (or a file dropped on the window) to open one, the browser's storage to keep the
// order as it changes, and a link with the order after '#' to share it.
//
// The kept order is the order file's text (its input columns, as in a link) under kKeptKey. A kept
// text that does not read (another release's, or spoilt) is moved to kUnreadKey, where it stays
// until the next such text takes its place: the window starts empty and the user is told.

#include "ui/app/OrderFilePlace.h"

#include <utility>

#include "order/Money.h"
#include "order/OrderLink.h"
#include "ui/app/OrderFileRules.h"
#include "ui/toolkit/web/WebFiles.h"

namespace app {
namespace {

namespace web = toolkit::web;

constexpr char kKeptKey[] = "kubaturnik.order";
constexpr char kUnreadKey[] = "kubaturnik.order.unread";
constexpr char kOrderFileType[] = "text/csv;charset=utf-8";

std::string FileName(const std::string& suggested) { return suggested.empty() ? ui::kNewOrderFileName : suggested; }

TOpenedOrder Refused(std::string path, std::string message) { return {std::move(path), order::TReadFailure{0, std::move(message)}}; }

// A file as the page read it: refused by its size before it was read, as on the desktop.
TOpenedOrder Read(const web::TPageFile& file)
{
    if (file.Size > order::kLargestOrderFile)
        return Refused(file.Name, order::FileTooLargeMessage(file.Size));
    if (!file.Bytes)
        return Refused(file.Name, "Файл «" + file.Name + "» не прочитан: браузер не дал его прочесть.");
    return {file.Name, order::ReadOrderText(*file.Bytes)};
}

std::string KeepingFailure(const std::string& reason)
{
    if (reason == "QuotaExceededError")
        return "Хранилище браузера заполнено: смета не сохраняется в браузере и пропадёт, если закрыть страницу. "
               "Сохраните её в файл.";
    return "Браузер не даёт сохранять смету на этом устройстве (" + reason +
           "): она пропадёт, если закрыть страницу. Сохраните её в файл.";
}

class TPageOrderFilePlace final : public TOrderFilePlace {
public:
    TPageOrderFilePlace() { web::SetLargestFileRead(order::kLargestOrderFile); }

    // A download has no place to save to again: each save is a download of its own, under the
    // name the order had (which the window's caption shows).
    TSaveOutcome Save(const order::TOrder& order, const std::string&, const std::string& suggestedName) override
    {
        const std::string text = order::OrderFileText(order);
        if (text.size() > order::kLargestOrderFile)
            return {TSaveOutcome::TKind::Failed, "",
                    "Смета не помещается в файл: в нём было бы " +
                        order::GroupedWhole(static_cast<std::int64_t>(text.size())) + " байт, а файл сметы — не больше 1 МиБ."};
        web::OfferDownload(FileName(suggestedName), kOrderFileType, text);
        return {TSaveOutcome::TKind::Saved, FileName(suggestedName), ""};
    }

    void ChooseAndOpen(std::function<void(TOpenedOrder)> opened) override
    {
        web::ChooseUpload(".csv,text/csv", [opened = std::move(opened)](web::TPageFile file) { opened(Read(file)); });
    }

    // `path`: the name a dropped file is held under.
    TOpenedOrder Open(const std::string& path) override
    {
        std::optional<web::TPageFile> file = web::TakeDroppedFile(path);
        if (!file)
            return Refused(path, "Файл «" + path + "» не прочитан.");
        return Read(*file);
    }

    // The page keeps the order as it changes (KeepCurrent): nothing else is kept.
    std::string KeepUnsaved(const order::TOrder& order) override { return KeepCurrent(order); }
    std::optional<TOpenedOrder> KeptUnsaved() override { return std::nullopt; }
    void ForgetUnsaved() override {}

    std::string KeepCurrent(const order::TOrder& order) override
    {
        if (holdingUnread_)
            return "";
        std::string reason;
        if (ui::IsBlank(order))
            web::ForgetText(kKeptKey);
        else
            reason = web::KeepText(kKeptKey, order::OrderFileText(order, order::TOrderTextForm::InputsOnly));
        if (reason.empty()) {
            told_ = false;
            return "";
        }
        if (told_)
            return "";
        told_ = true;
        return KeepingFailure(reason);
    }

    std::optional<TOpenedOrder> KeptCurrent() override
    {
        std::optional<std::string> kept = web::KeptText(kKeptKey);
        if (!kept)
            return std::nullopt;
        TOpenedOrder opened{"", order::ReadOrderText(*kept)};
        if (const auto* failure = std::get_if<order::TReadFailure>(&opened.Reading)) {
            // Where it cannot be put aside, it stays where it is, and this visit keeps nothing over it.
            holdingUnread_ = !web::KeepText(kUnreadKey, *kept).empty();
            if (!holdingUnread_)
                web::ForgetText(kKeptKey);
            opened.Reading = order::TReadFailure{
                0, "Смета, сохранённая в браузере, не читается (её сохранил другой выпуск программы, или текст испорчен): " +
                       failure->Message() + " Окно начато с пустой сметой; " +
                       (holdingUnread_ ? std::string("прежний текст остался в хранилище браузера под ключом «") + kKeptKey +
                                             "», и до следующего посещения смета в браузере не сохраняется."
                                       : std::string("прежний текст отложен в хранилище браузера под ключом «") + kUnreadKey + "».")};
        }
        return opened;
    }

    bool AddressBringsOrder() override { return order::IsOrderLink(web::AddressFragment()); }

    std::optional<TOpenedOrder> SharedOrder() override
    {
        const std::string fragment = web::AddressFragment();
        if (!order::IsOrderLink(fragment))
            return std::nullopt;
        web::ClearAddressFragment();
        TOpenedOrder opened{"", order::ReadOrderLink(fragment)};
        if (const auto* failure = std::get_if<order::TReadFailure>(&opened.Reading))
            opened.Reading = order::TReadFailure{0, "Смета из ссылки не открыта. " + failure->Message()};
        return opened;
    }

    bool CanShare() const override { return true; }

    TShareOutcome Share(const order::TOrder& order) override
    {
        const std::string link = web::PageAddress() + "#" + order::OrderLinkFragment(order);
        if (link.size() > order::kLongestSharedLink)
            return {TShareOutcome::TKind::TooLong, link};
        switch (web::ShareLink(link, "Смета")) {
        case web::TShared::Sheet: return {TShareOutcome::TKind::Sheet, link};
        case web::TShared::Copied: return {TShareOutcome::TKind::Copied, link};
        case web::TShared::Refused: break;
        }
        return {TShareOutcome::TKind::Refused, link};
    }

private:
    bool told_ = false;          // the user knows the storage refuses
    bool holdingUnread_ = false;  // a kept text that does not read could not be put aside
};

} // namespace

TOrderFilePlace& OrderFilePlace()
{
    static TPageOrderFilePlace place;
    return place;
}

} // namespace app
