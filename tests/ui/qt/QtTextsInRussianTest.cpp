// Qt's own texts are Russian for a Russian user, as the window is: the context menu of a quantity
// field under a Russian locale (set by the test's environment).

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

#include "ui/app/Frame.h"
#include "ui/toolkit/Toolkit.h"

namespace {

QStringList ContextMenuTexts(QLineEdit& field)
{
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

class QtTextsInRussianTest : public QObject {
    Q_OBJECT

    toolkit::TForm* form_ = nullptr;
    QLineEdit* field_ = nullptr;

private slots:
    void initTestCase()
    {
        ui::Application->CreateForm(form_);
        auto* edit = new toolkit::TEdit(form_);
        edit->SetParent(form_);
        form_->Show();
        field_ = static_cast<QWidget*>(form_->Peer()->NativeHandle())->findChild<QLineEdit*>();
        QVERIFY(field_ != nullptr);
    }

    void fieldMenuIsInRussian()
    {
        const QStringList texts = ContextMenuTexts(*field_);
        QCOMPARE(texts.size(), 7); // Undo, Redo, Cut, Copy, Paste, Delete, Select All
        for (const QString& text : texts)
            QVERIFY2(HasCyrillic(text), qPrintable(texts.join(QStringLiteral(" | "))));
    }
};

int main(int argc, char** argv)
{
    ui::TFrame frame; // the program's application, made by the frame as at start-up
    QtTextsInRussianTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "QtTextsInRussianTest.moc"
