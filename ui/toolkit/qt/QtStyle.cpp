/*
 * Builds on Qt's Fusion style and overrides two of its hints, leaving the others to the proxied
 * style.
 */
#include "ui/toolkit/qt/QtStyle.h"

#include <QStyleFactory>

namespace toolkit::qt {

BackendStyle::BackendStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int BackendStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    switch (hint) {
    // Zero means no to both questions.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace toolkit::qt
