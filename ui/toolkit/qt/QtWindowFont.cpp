#include "ui/toolkit/qt/QtWindowFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

#include <climits>
#include <cstdlib>

#include "ui/toolkit/qt/BitmapFontStrikes.h"

namespace toolkit::qt {

namespace {

constexpr const char* WineSansSerif = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// The strikes of the Wine face (same advance widths as the design), each registered on its own so
// that Qt draws every one at its size: family and text heights; none when the file is missing.
struct TWineStrikes {
    QString Family;
    std::vector<int> TextHeights;
};

const TWineStrikes& WineStrikes()
{
    static const TWineStrikes strikes = [] {
        TWineStrikes registered;
        QFile file(QString::fromLatin1(WineSansSerif));
        if (!file.open(QIODevice::ReadOnly))
            return registered;
        const QByteArray data = file.readAll();
        for (const TBitmapStrike& strike : SingleStrikeCopies(std::string_view(data.constData(), data.size()))) {
            const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(strike.FontFile));
            const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            if (families.isEmpty())
                continue;
            registered.Family = families.first();
            registered.TextHeights.push_back(strike.TextHeight);
        }
        return registered;
    }();
    return strikes;
}

// The outline face at the size whose text height is nearest the design font's at that em: its own
// em is a little larger, as its line is lower for its em.
QFont OutlineSansSerifLike(int emPixels)
{
    const int wanted = DesignTextHeightOfEm(emPixels);
    QFont font(OutlineSansSerifFamily());
    int best = emPixels, bestOff = INT_MAX;
    for (int size = emPixels; size <= wanted; ++size) {
        font.setPixelSize(size);
        const int off = std::abs(QFontMetrics(font).height() - wanted);
        if (off < bestOff)
            best = size, bestOff = off;
    }
    font.setPixelSize(best);
    return font;
}

} // namespace

QString OutlineSansSerifFamily()
{
    return QStringLiteral("Liberation Sans");
}

QFont WindowSansSerif(int emPixels)
{
    const TWineStrikes& strikes = WineStrikes();
    if (std::optional<int> strike = FittingStrike(emPixels, strikes.TextHeights)) {
        QFont font(strikes.Family);
        font.setPixelSize(*strike);
        return font;
    }
    return OutlineSansSerifLike(emPixels);
}

} // namespace toolkit::qt
