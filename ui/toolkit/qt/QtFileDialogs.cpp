// The file dialogs: Qt's own (the desktop's where a platform theme gives one), modal to the
// program as the boxes are.

#include <QFileDialog>

#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace toolkit::qt {

namespace {

void Prepare(QFileDialog& dialog, const backend::FileDialogRequest& request)
{
    dialog.setWindowTitle(ToQt(request.Title));
    dialog.setNameFilter(ToQt(request.FilterName));
    dialog.setDefaultSuffix(ToQt(request.Extension));
    if (!request.FileName.empty())
        dialog.selectFile(ToQt(request.FileName));
}

std::optional<std::string> Chosen(const QFileDialog& dialog)
{
    const QStringList files = dialog.selectedFiles();
    if (dialog.result() != QDialog::Accepted || files.isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

} // namespace

std::optional<std::string> QtBackend::ChooseFileToSave(const backend::FileDialogRequest& request)
{
    QFileDialog dialog(BoxOwner());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    Prepare(dialog, request);
    RunModal(dialog);
    return Chosen(dialog);
}

std::optional<std::string> QtBackend::ChooseFileToOpen(const backend::FileDialogRequest& request)
{
    QFileDialog dialog(BoxOwner());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog, request);
    RunModal(dialog);
    return Chosen(dialog);
}

} // namespace toolkit::qt
