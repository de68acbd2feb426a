// The question box: Qt's message box with «Да», «Нет» and «Отмена», modal to the program as the
// other boxes are.

#include <QMessageBox>
#include <QPushButton>

#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace toolkit::qt {

backend::TAnswer QtBackend::AskYesNoCancel(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::Question, ToQt(caption), ToQt(text), QMessageBox::NoButton, BoxOwner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    RunModal(box);
    // A box closed any other way (its close button, the end of the run) changes nothing.
    if (box.clickedButton() == yes)
        return backend::TAnswer::Yes;
    if (box.clickedButton() == no)
        return backend::TAnswer::No;
    return backend::TAnswer::Cancel;
}

} // namespace toolkit::qt
