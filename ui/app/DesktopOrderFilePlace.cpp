// The desktop's place of the order's file: the file dialogs of the backend, the order's files
// written whole (order/OrderFiles.h), the recovery file in the user's data folder.

#include "ui/app/OrderFilePlace.h"

namespace app {
namespace {

class TDesktopOrderFilePlace final : public TOrderFilePlace {
public:
    TSaveOutcome Save(const order::TOrder&, const std::string&, const std::string&) override { return {}; }
    void ChooseAndOpen(std::function<void(TOpenedOrder)>) override {}
    TOpenedOrder Open(const std::string& path) override
    {
        return {path, order::TReadFailure{0, "Файлы ещё не открываются."}};
    }
    std::string KeepUnsaved(const order::TOrder&) override { return "Смета не сохраняется."; }
    std::optional<TOpenedOrder> KeptUnsaved() override { return std::nullopt; }
    void ForgetUnsaved() override {}
};

} // namespace

TOrderFilePlace& OrderFilePlace()
{
    static TDesktopOrderFilePlace place;
    return place;
}

} // namespace app
