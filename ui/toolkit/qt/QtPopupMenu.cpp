// Popup menus: a QMenu over the control, opened without waiting for it.

#include <QMenu>
#include <QWidget>

#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtConvert.h"

namespace toolkit::qt {

void QtBackend::ShowPopupMenu(backend::ControlPeer& at, const TPoint& where, const std::vector<std::string>& items,
                              std::function<void(int)> chosen)
{
    auto* owner = static_cast<QWidget*>(at.NativeHandle());
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(owner->font());
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* action = menu->addAction(ToQt(items[i]));
        QObject::connect(action, &QAction::triggered, menu, [chosen, i] {
            // The choice may open a box, whose loop may free the menu and this connection.
            const std::function<void(int)> run = chosen;
            run(static_cast<int>(i));
        });
    }
    menu->popup(owner->mapToGlobal(QPoint(where.X, where.Y)));
}

} // namespace toolkit::qt
