// The baseline of the start-up benchmark: a bare Qt Widgets window with as many widgets of the
// same kinds as the calculator's main window (3 frames, 17 labels, 8 editable lists with their
// entry counts, 3 fields, 3 buttons), and nothing of our layer. Like the calculator it is activated
// with the focus in its first list, whose caret blinks as long as Qt lets it.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(738, 178);
    window.move(358, 158);
    const int entries[3][3] = {{4, 4, 2}, {11, 91, 0}, {5, 9, 1}};
    const int labels[3] = {6, 5, 6};
    for (int frame = 0; frame < 3; ++frame) {
        auto* box = new QGroupBox(QStringLiteral("Frame %1").arg(frame), &window);
        box->setGeometry(frame * 248, 0, 249, 177);
        for (int l = 0; l < labels[frame]; ++l)
            (new QLabel(QStringLiteral("Label text %1:").arg(l), box))->move(8, 24 + 16 * l);
        for (int c = 0; c < 3; ++c) {
            if (entries[frame][c] == 0)
                continue;
            auto* list = new QComboBox(box);
            list->setEditable(true);
            for (int e = 0; e < entries[frame][c]; ++e)
                list->addItem(QString::number(10 + e));
            list->setGeometry(136, 24 + 24 * c, 100, 21);
        }
        (new QLineEdit(QStringLiteral("1"), box))->setGeometry(76, 96, 153, 21);
        (new QPushButton(QStringLiteral("Calculate"), box))->setGeometry(8, 120, 225, 25);
    }
    window.show();
    window.activateWindow();
    window.findChild<QComboBox*>()->setFocus();
    return QApplication::exec();
}
