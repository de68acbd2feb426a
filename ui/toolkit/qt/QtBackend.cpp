#include "ui/toolkit/qt/QtBackend.h"

#include <QClipboard>
#include <QMimeData>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include <unistd.h>

#include <climits>
#include <cmath>

#include "ui/toolkit/qt/QtCaretBlink.h"
#include "ui/toolkit/qt/QtControls.h"
#include "ui/toolkit/qt/QtConvert.h"
#include "ui/toolkit/qt/QtEndOfSession.h"
#include "ui/toolkit/qt/QtPrinting.h"
#include "ui/toolkit/qt/QtStartup.h"
#include "ui/toolkit/qt/QtStyle.h"
#include "ui/toolkit/qt/QtWindowManagerHints.h"

namespace toolkit::backend {

std::unique_ptr<Backend> CreateBackend()
{
    return std::make_unique<qt::QtBackend>();
}

} // namespace toolkit::backend

namespace toolkit::qt {

namespace {

std::string ReadExecutablePath()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length > 0)
        return std::string(path, static_cast<std::size_t>(length));
    return FromQt(QCoreApplication::applicationFilePath());
}

// Qt's own texts (the fields' context menu, the standard buttons) in Russian when the user reads
// Russian, as the rest of the window is; in any other language they stay in Qt's English.
void LoadQtTranslations(QCoreApplication& application)
{
    const QLocale locale;
    // The first preferred language decides, without its region: "ru-RU" is cut to "ru". An empty
    // list gives an empty text and no translation.
    if (locale.uiLanguages().value(0).section(QLatin1Char('-'), 0, 0) != QStringLiteral("ru"))
        return;
    // The application owns the translator, so it is freed with it even when loading fails.
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

QtBackend::QtBackend()
{
    // Qt gets the program's name and nothing else, so no argument changes its behaviour.
    programName_ = QFileInfo(ToQt(ReadExecutablePath())).fileName().toLocal8Bit();
    if (programName_.isEmpty())
        programName_ = "kubaturnik";
    // QApplication keeps using argc and argv after its constructor returns. Both are members, as
    // is the name they point to, so they outlive it.
    argv_[0] = programName_.data();
    application_ = StartApplication(argc_, argv_);
    LoadQtTranslations(*application_);
    QApplication::setStyle(new BackendStyle); // the application takes it
    // The frame ends the program when the main window closes, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    application_->installEventFilter(this);
    endOfSession_ = std::make_unique<EndOfSession>();
    caretBlinkLimit_ = std::make_unique<CaretBlinkLimit>(std::chrono::seconds(10));
}

QtBackend::~QtBackend()
{
    // CaretBlinkLimit's destructor uses qApp and restores the blinking period, so it must run
    // while the application still exists.
    caretBlinkLimit_.reset();
    endOfSession_.reset();
    if (application_)
        application_->removeEventFilter(this);
    application_.reset();
}

std::unique_ptr<backend::FormPeer> QtBackend::CreateForm(backend::FormEvents& events)
{
    return CreateFormPeer(*this, events);
}

std::unique_ptr<backend::GroupBoxPeer> QtBackend::CreateGroupBox(backend::WinControlPeer& parent, const TRect& bounds)
{
    return backend::Placed(CreateGroupBoxPeer(parent), bounds);
}

std::unique_ptr<backend::LabelPeer> QtBackend::CreateLabel(backend::WinControlPeer& parent, const TRect& bounds)
{
    return backend::Placed(CreateLabelPeer(parent), bounds);
}

std::unique_ptr<backend::ButtonPeer> QtBackend::CreateButton(backend::WinControlPeer& parent, const TRect& bounds,
                                                             backend::ButtonEvents& events)
{
    return backend::Placed(CreateButtonPeer(parent, events), bounds);
}

std::unique_ptr<backend::EditPeer> QtBackend::CreateEdit(backend::WinControlPeer& parent, const TRect& bounds,
                                                     backend::EditEvents& events)
{
    return backend::Placed(CreateEditPeer(parent, events), bounds);
}

std::unique_ptr<backend::ComboBoxPeer> QtBackend::CreateComboBox(backend::WinControlPeer& parent, const TRect& bounds,
                                                                 backend::ComboBoxEvents& events)
{
    return backend::Placed(CreateComboBoxPeer(parent, events), bounds);
}

void QtBackend::CreateApplicationWindow(const std::string& title, const TIconImage* icon)
{
    // On X11 the main window carries the taskbar entry itself; what the application window stands
    // for is the icon and icon name that every top-level window gets. No application display name:
    // Qt would append it to every caption.
    title_ = ToQt(title);
    if (icon != nullptr && !icon->Pixels.empty())
        QApplication::setWindowIcon(ToQt(*icon));
}

void QtBackend::RunEventLoop()
{
    // An exit requested before exec has no effect on it, so the flag has to be tested here.
    if (!quitting_)
        QApplication::exec();
}

void QtBackend::QuitEventLoop()
{
    // Set before the boxes are closed, so that whatever runs as they return already sees the end
    // of the run.
    quitting_ = true;
    for (const QPointer<QDialog>& box : openBoxes_)
        if (box)
            box->reject();
    // Ends the main loop and every nested one; a loop started later returns at once.
    QCoreApplication::exit(0);
}

void QtBackend::ProcessMessages()
{
    // Handles what is pending and returns without waiting for more.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtBackend::SetEndOfSessionHandler(std::function<void()> handler)
{
    endOfSession_->SetHandler(std::move(handler));
}

void QtBackend::SetSettingsChangeHandler(std::function<void()> handler)
{
    settingsChanged_ = std::move(handler);
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees the events of its other objects too; the comparison keeps
    // the handler from running again for each widget that gets the change.
    if (watched == application_.get() && event->type() == QEvent::LocaleChange && settingsChanged_)
        settingsChanged_();
    return false;
}

void QtBackend::NoteForm(QWidget& form)
{
    // The QPointer clears itself when the form is destroyed; the next form noted then takes its
    // place.
    if (!mainWindow_)
        mainWindow_ = &form;
}

QWidget* QtBackend::BoxOwner() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // A main window that is hidden or already destroyed is no owner; the box then has no parent.
    return mainWindow_ && mainWindow_->isVisible() ? mainWindow_.data() : nullptr;
}

void QtBackend::RunModal(QDialog& box)
{
    // An open drop-down or a mouse grab would keep taking the input meant for the box.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // Read before the box takes the focus. QPointer, because either widget may be destroyed while
    // the box runs.
    QPointer<QWidget> activeBefore = QApplication::activeWindow();
    QPointer<QWidget> focusBefore = QApplication::focusWidget();

    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowIconText(title_);
    OfferMoveAndCloseOnly(box);
    KeepOffTheTaskbar(box);
    // Listed before exec, since QuitEventLoop can be called from inside the box's own loop.
    openBoxes_.append(&box);
    if (!quitting_)
        box.exec();
    // The box belongs to the caller and may be destroyed after this call, so it leaves the list
    // here.
    openBoxes_.removeAll(&box);
    box.hide();

    // A window that was closed or hidden meanwhile is not activated again, and its field gets no
    // focus.
    if (activeBefore && activeBefore->isVisible()) {
        activeBefore->activateWindow();
        if (focusBefore)
            focusBefore->setFocus(Qt::ActiveWindowFocusReason);
    }
}

namespace {

// Qt's message box, with Ctrl+C (Ctrl alone) copying by the frame's rule instead of Qt's own.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const backend::InformationBoxRequest& request, QWidget* owner)
        : QMessageBox(QMessageBox::Critical, ToQt(request.Caption), ToQt(request.Text), QMessageBox::Ok, owner),
          copyRequested_(request.CopyRequested)
    {
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // Qt makes the button row a focus proxy of the OK button, so that a screen reader hears of
        // two focused objects; the focus stays on the button alone.
        if (auto* buttons = findChild<QDialogButtonBox*>(); buttons != nullptr && buttons->focusProxy() != nullptr) {
            QWidget* focused = buttons->focusProxy();
            buttons->setFocusProxy(nullptr);
            focused->setFocus(Qt::OtherFocusReason);
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (event->key() == Qt::Key_C && (event->modifiers() & relevant) == Qt::ControlModifier) {
            if (copyRequested_)
                copyRequested_();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    std::function<void()> copyRequested_;
};

} // namespace

void QtBackend::ShowErrorBox(const std::string& caption, const std::string& text)
{
    ShowCopyableErrorBox({caption, text, {}});
}

void QtBackend::ShowCopyableErrorBox(const backend::InformationBoxRequest& request)
{
    ErrorBox box(request, BoxOwner());
    RunModal(box);
}

void QtBackend::SetClipboardText(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        throw std::runtime_error("Cannot open clipboard");
    // The ordinary clipboard, not the X11 selection pasted with the middle button.
    clipboard->setText(ToQt(text), QClipboard::Clipboard);
}

void QtBackend::SetClipboardTextAndHtml(const std::string& text, const std::string& html)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        throw std::runtime_error("Cannot open clipboard");
    auto* data = new QMimeData;  // the clipboard owns it
    data->setText(ToQt(text));
    data->setHtml(ToQt(html));
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

bool QtBackend::Print(const TPrintRequest& request) { return PrintWithDialog(request, *this); }

void QtBackend::Beep()
{
    QApplication::beep();
}

std::string QtBackend::ExecutablePath()
{
    return ReadExecutablePath(); // there is no OEM character set to convert from here
}

std::string QtBackend::LowerCase(std::string_view text)
{
    // The system locale's rules apply, so the result can differ between users: in Turkish "I"
    // becomes a dotless "ı".
    return FromQt(QLocale::system().toLower(ToQt(text)));
}

TScreenMetrics QtBackend::ScreenMetrics()
{
    TScreenMetrics metrics;
    // Without a screen the defaults stay: an empty area and 96 pixels per inch. A density of 95.8
    // is rounded to 96.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.PrimaryMonitor = FromQt(screen->geometry());
        metrics.PixelsPerInch = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    }
    return metrics;
}

TFont QtBackend::MessageBoxFont()
{
    return FromQt(QApplication::font("QMessageBoxLabel"));
}

TSize QtBackend::MeasureText(const TFont& font, std::string_view text)
{
    QFontMetrics metrics(ToQt(font));
    // The width is the advance, where the next character would start, so spaces at the end count;
    // the height is the font's line height, whatever the text.
    return {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

} // namespace toolkit::qt
