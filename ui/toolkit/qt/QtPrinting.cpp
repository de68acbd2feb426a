#include "ui/toolkit/qt/QtPrinting.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace toolkit::qt {

namespace {

PrintDialogStandIn& StandIn()
{
    // Returned by reference, so the setter assigns to the same object that Chosen later tests and
    // calls.
    static PrintDialogStandIn standIn;
    return standIn;
}

// DejaVu Sans has × ³ ₽ and ⌀ (Liberation Sans lacks the last two); Qt takes a missing glyph
// from another font, so a machine without it still prints every character.
QFont PrintFont(const TPrintFont& font, QPrinter& printer)
{
    QFont qtFont(QStringLiteral("DejaVu Sans"));
    qtFont.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    qtFont.setPointSize(font.Points);
    qtFont.setBold(font.Bold);
    // Binding the font to the printer makes its point size resolve at the printer's density, not
    // the screen's.
    return QFont(qtFont, &printer);
}

// Tenths of a millimetre and the printer's dots.
double ToDots(int tenths, int dotsPerInch) { return tenths * dotsPerInch / 254.0; }
int ToTenths(double dots, int dotsPerInch) { return static_cast<int>(std::ceil(dots * 254.0 / dotsPerInch)); }

QString Refusal(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return QStringLiteral("Не удалось напечатать: файл «%1» не открывается для записи").arg(printer.outputFileName());
    return QStringLiteral("Не удалось напечатать: принтер «%1» не принял задание").arg(printer.printerName());
}

void DrawPage(QPainter& painter, QPrinter& printer, const TPrintPage& page)
{
    const int dpi = printer.resolution();
    for (const TPrintText& text : page.Texts) {
        const QFont font = PrintFont(text.Font, printer);
        painter.setFont(font);
        // The layout's Y is the top of the line while drawText wants the baseline, hence the added
        // ascent.
        const double baseline = ToDots(text.Y, dpi) + QFontMetricsF(font, &printer).ascent();
        painter.drawText(QPointF(ToDots(text.X, dpi), baseline), ToQt(text.Text));
    }
}

void PrintPages(QPrinter& printer, const TPrintRequest& request)
{
    const int dpi = printer.resolution();
    // The measuring callback holds the printer by reference, so the layout may use it only during
    // this call.
    const std::vector<TPrintPage> pages = request.Layout([&printer, dpi](std::string_view text, const TPrintFont& font) {
        return ToTenths(QFontMetricsF(PrintFont(font, printer), &printer).horizontalAdvance(ToQt(text)), dpi);
    });
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(FromQt(Refusal(printer)));
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The painter's begin already opened the first page, so three pages take two newPage
        // calls, and an empty layout still yields one blank page.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            throw std::runtime_error(FromQt(Refusal(printer)));
        }
        DrawPage(painter, printer, pages[i]);
    }
    if (!painter.end())
        throw std::runtime_error(FromQt(Refusal(printer)));
}

// The layout's lengths run from the paper's corner, so the printer draws from there too.
void SetUpForA4(QPrinter& printer, const TPrintRequest& request)
{
    printer.setDocName(ToQt(request.DocumentName));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

// Modal over the program like its boxes: a session's end closes it as cancelled.
bool Chosen(QPrinter& printer, QtBackend& backend)
{
    // An empty function tests false and leads to the dialog.
    if (StandIn())
        return StandIn()(printer);
    QPrintDialog dialog(&printer, backend.BoxOwner());
    dialog.setWindowTitle(QStringLiteral("Печать"));
    backend.RunModal(dialog);
    return dialog.result() == QDialog::Accepted;
}

} // namespace

void SetPrintDialogStandIn(PrintDialogStandIn standIn) { StandIn() = std::move(standIn); }

bool PrintWithDialog(const TPrintRequest& request, QtBackend& backend)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpForA4(printer, request);
    if (!Chosen(printer, backend))
        return false;
    PrintPages(printer, request);
    return true;
}

} // namespace toolkit::qt
