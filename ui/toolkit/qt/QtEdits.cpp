// Single-line edit fields: every typed character passes the front's KeyPressed first.

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "ui/toolkit/qt/QtControls.h"
#include "ui/toolkit/qt/QtPeer.h"

namespace toolkit::qt {

namespace {

class EditWidget : public QLineEdit {
public:
    EditWidget(QWidget* parent, backend::EditEvents& events) : QLineEdit(parent), events_(events) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        std::optional<char> key = TypedAnsiKey(*event);
        // Arrows, Delete and the like type no character, so Qt handles them without asking the
        // front.
        if (!key) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        char answer = events_.KeyPressed(*key);
        if (answer == *key) {
            QLineEdit::keyPressEvent(event);  // the keystroke as it was: its own editing effect
        } else {
            // If 'a' is answered with 'A', insert puts 'A' at the cursor, replacing any
            // highlighted text as typing would.
            if (IsPrintableAnsi(answer))
                insert(AnsiToQt(answer));
            event->accept();
        }
    }

    // Text from an input method passes the same way, one character at a time.
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // With nothing committed yet, the text is still being composed and there is nothing to ask
        // about.
        if (event->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        QString passed;
        for (char32_t character : event->commitString().toStdU32String()) {
            // A made-up key press lets TypedAnsiKey do the same code page conversion as for real
            // keys.
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&character, 1));
            std::optional<char> key = TypedAnsiKey(typed);
            if (!key)
                continue;
            char answer = events_.KeyPressed(*key);
            if (IsPrintableAnsi(answer))
                passed += answer == *key ? QString::fromUcs4(&character, 1) : AnsiToQt(answer);
        }
        // Sent even when every character was refused, so that Qt still updates the composition and
        // the replaced range.
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(passed, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
    }

    // Qt's own menu, its entries working as they do; beside an entry whose shortcut types a
    // character that the front discards (Ctrl+letter in a digits-only field) no shortcut is shown.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
            if (tab >= 0 && ShortcutIsDead(action->text().mid(tab + 1)))
                action->setText(action->text().left(tab));
        }
        menu->popup(event->globalPos());
    }

private:
    // Whether the front turns the shortcut's keystroke into another character or none.
    bool ShortcutIsDead(const QString& shortcut) const
    {
        const QKeySequence sequence = QKeySequence::fromString(shortcut, QKeySequence::NativeText);
        if (sequence.isEmpty())
            return false;
        const QKeyCombination combination = sequence[0];
        const QKeyEvent keystroke(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        const std::optional<char> key = TypedAnsiKey(keystroke);
        return key && events_.KeyPressed(*key) != *key;
    }

    backend::EditEvents& events_;
};

class EditPeer final : public QtWinPeer<backend::EditPeer, EditWidget> {
public:
    EditPeer(QWidget* parent, backend::EditEvents& events) : QtWinPeer(new EditWidget(parent, events)) {}

    // setText raises no key event, so the front is not asked about text it sets itself.
    void SetText(const std::string& text) override { widget()->setText(ToQt(text)); }
    TEditState EditState() const override { return EditStateOf(*widget()); }
    void SetEditState(const TEditState& state) override { ApplyEditState(*widget(), state); }
};

} // namespace

std::unique_ptr<backend::EditPeer> CreateEditPeer(backend::WinControlPeer& parent, backend::EditEvents& events)
{
    return std::make_unique<EditPeer>(WidgetOf(parent), events);
}

} // namespace toolkit::qt
