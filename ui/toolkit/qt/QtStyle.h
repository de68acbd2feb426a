#pragma once
// The look that the layer's controls share on Qt, where Qt's own differs from what the window
// descriptions expect: a list drops down below its edit part (not a menu over it) in rows of the
// list's item height, and dialog buttons show their captions only.

#include <QProxyStyle>

namespace toolkit::qt {

class BackendStyle : public QProxyStyle {
public:
    BackendStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace toolkit::qt
