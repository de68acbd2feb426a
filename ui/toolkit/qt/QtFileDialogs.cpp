// The file dialogs: Qt's own (the desktop's where a platform theme gives one), modal to the
// program as the boxes are.

#include <QDir>
#include <QFileDialog>

#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace toolkit::qt {

namespace {

// The request's dialog for saving or opening, run modal; the chosen path, or none when cancelled.
std::optional<std::string> Run(QtBackend& backend, const backend::FileDialogRequest& request, bool save,
                               QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(ToQt(request.Title));
    dialog.setNameFilter(ToQt(request.FilterName));
    dialog.setDefaultSuffix(ToQt(request.Extension));
    // A bare name starts in the user's home, not in whatever folder the program was started from.
    if (request.FileName.find('/') == std::string::npos)
        dialog.setDirectory(QDir::homePath());
    if (!request.FileName.empty())
        dialog.selectFile(ToQt(request.FileName));
    backend.RunModal(dialog);
    const QStringList files = dialog.selectedFiles();
    if (dialog.result() != QDialog::Accepted || files.isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

} // namespace

std::optional<std::string> QtBackend::ChooseFileToSave(const backend::FileDialogRequest& request)
{
    return Run(*this, request, true, BoxOwner());
}

std::optional<std::string> QtBackend::ChooseFileToOpen(const backend::FileDialogRequest& request)
{
    return Run(*this, request, false, BoxOwner());
}

} // namespace toolkit::qt
