// The page's place of the order's file. Not there yet: every command says so and changes nothing.

#include "ui/app/OrderFilePlace.h"

namespace app {
namespace {

constexpr char NotAvailable[] = "На странице смета пока не сохраняется в файл и не открывается из файла.";

class TPageOrderFilePlace final : public TOrderFilePlace {
public:
    TSaveOutcome Save(const order::TOrder&, const std::string&, const std::string&) override
    {
        return {TSaveOutcome::TKind::Failed, "", NotAvailable};
    }
    void ChooseAndOpen(std::function<void(TOpenedOrder)> opened) override
    {
        opened({"", order::TReadFailure{0, NotAvailable}});
    }
    TOpenedOrder Open(const std::string& path) override { return {path, order::TReadFailure{0, NotAvailable}}; }
    std::string KeepUnsaved(const order::TOrder&) override { return NotAvailable; }
    std::optional<TOpenedOrder> KeptUnsaved() override { return std::nullopt; }
    void ForgetUnsaved() override {}
};

} // namespace

TOrderFilePlace& OrderFilePlace()
{
    static TPageOrderFilePlace place;
    return place;
}

} // namespace app
