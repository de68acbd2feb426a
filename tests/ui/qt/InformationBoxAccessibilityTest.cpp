// What a screen reader finds in the information box: the message as static text, and the button.

#include <QAccessible>
#include <QTest>

#include "tests/ui/qt/BoxTesting.h"
#include "ui/app/Frame.h"
#include "ui/toolkit/Toolkit.h"

namespace {

// The texts of the box's descendants that have the role, as a screen reader gets them.
QStringList TextsWithRole(QAccessibleInterface* node, QAccessible::Role role)
{
    QStringList texts;
    if (node == nullptr)
        return texts;
    if (node->role() == role)
        texts << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        texts << TextsWithRole(node->child(i), role);
    return texts;
}

} // namespace

class InformationBoxAccessibilityTest : public QObject {
    Q_OBJECT

    toolkit::TForm* form_ = nullptr;

private slots:
    void initTestCase()
    {
        ui::Application->CreateForm(form_);
        form_->Show();
    }

    void messageIsTheBoxStaticText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("one line") << QStringLiteral("Брёвна с такими параметрами отсутствуют.");
        QTest::newRow("wrapped, with a tab") << QStringLiteral("слово\tслово ").repeated(60);
        QTest::newRow("ampersand") << QStringLiteral("Длина & диаметр");
    }

    void messageIsTheBoxStaticText()
    {
        QFETCH(QString, message);
        QStringList statics, buttons;
        testing_boxes::ActOnBox([&] { ui::ShowInformationBox(message.toStdString()); },
                                [&](QDialog& box) {
                                    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&box);
                                    statics = TextsWithRole(root, QAccessible::StaticText);
                                    buttons = TextsWithRole(root, QAccessible::PushButton);
                                });
        QCOMPARE(statics, QStringList{message});
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }
};

int main(int argc, char** argv)
{
    ui::TFrame frame; // the program's application, made by the frame as at start-up
    InformationBoxAccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "InformationBoxAccessibilityTest.moc"
