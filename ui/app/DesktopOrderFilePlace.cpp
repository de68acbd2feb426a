// The desktop's place of the order's file: the backend's file dialogs, the order's files written
// whole (order/OrderFiles.h), the recovery file in the user's data folder.

#include "ui/app/OrderFilePlace.h"

#include "order/OrderFiles.h"
#include "ui/toolkit/Application.h"

namespace app {
namespace {

using toolkit::backend::FileDialogRequest;

constexpr char FilterName[] = "Смета (*.csv)";
constexpr char Extension[] = "csv";

toolkit::backend::Backend& Backend() { return *toolkit::CurrentBackend(); }

// Cuts at the last separator of either kind, so "C:\data/x.csv" gives "C:\data", without the
// closing slash.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("/\\")); }

class TDesktopOrderFilePlace final : public TOrderFilePlace {
public:
    // An empty path means the order has no file yet and the user is asked for one; a given path is
    // written without a question. The Saved outcome carries the path used, which is how the caller
    // learns what was chosen.
    TSaveOutcome Save(const order::TOrder& order, const std::string& path, const std::string& suggestedName) override
    {
        std::string target = path;
        if (target.empty()) {
            const std::optional<std::string> chosen =
                Backend().ChooseFileToSave({"Сохранить смету", suggestedName, FilterName, Extension});
            if (!chosen)
                return {TSaveOutcome::TKind::Cancelled, "", ""};
            target = *chosen;
        }
        // An empty text from the writer means success; other text is the reason for the failure.
        const std::string failure = order::SaveOrderFile(target, order);
        if (failure.empty())
            return {TSaveOutcome::TKind::Saved, target, ""};
        // The writer's own failures name the file; the order too large for one does not.
        const bool named = failure.find(target) != std::string::npos;
        return {TSaveOutcome::TKind::Failed, "", named ? failure : "Не удалось сохранить «" + target + "»: " + failure};
    }

    // The callback runs before this returns, and not at all when the user cancels the dialog.
    void ChooseAndOpen(std::function<void(TOpenedOrder)> opened) override
    {
        const std::optional<std::string> chosen = Backend().ChooseFileToOpen({"Открыть смету", "", FilterName, Extension});
        if (chosen)
            opened(Open(*chosen));
    }

    TOpenedOrder Open(const std::string& path) override { return {path, order::OpenOrderFile(path)}; }

    // Answers as the writer does: empty when the order was kept, otherwise the text of the
    // failure.
    std::string KeepUnsaved(const order::TOrder& order) override
    {
        const std::optional<std::string> path = order::RecoveryFilePath();
        if (!path)
            return "Несохранённой смете нет места: не задана папка данных пользователя.";
        // The folder has to exist before the file is written into it, as on the first run for a
        // user.
        order::CreateFolders(FolderOf(*path));
        return order::SaveOrderFile(*path, order);
    }

    // Reading leaves the recovery file where it is; it goes when ForgetUnsaved is called.
    std::optional<TOpenedOrder> KeptUnsaved() override
    {
        const std::optional<std::string> path = order::RecoveryFilePath();
        if (!path || !order::FileExists(*path))
            return std::nullopt;
        return TOpenedOrder{*path, order::OpenOrderFile(*path)};
    }

    void ForgetUnsaved() override
    {
        if (const std::optional<std::string> path = order::RecoveryFilePath())
            order::RemoveFile(*path);
    }
};

} // namespace

TOrderFilePlace& OrderFilePlace()
{
    // Made at the first call and shared by all callers; it holds no data of its own.
    static TDesktopOrderFilePlace place;
    return place;
}

} // namespace app
