// The window driver's grid calls on Qt: what the native view shows, through its model and header
// as a screen reader gets them, and a real click on a row's cell.

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include "tests/ui/qt/Form1Driver.h"
#include "tests/ui/qt/QtDriver.h"

namespace form1test {

namespace {

QTableView& ViewOf(const toolkit::TGrid& grid)
{
    auto* view = qobject_cast<QTableView*>(WidgetOf(&grid));
    if (view == nullptr)
        qFatal("%s is no table view", grid.Name().c_str());
    return *view;
}

} // namespace

std::vector<std::string> QtDriver::GridHeader(const toolkit::TGrid& grid)
{
    const QAbstractItemModel& model = *ViewOf(grid).model();
    std::vector<std::string> captions;
    for (int column = 0; column < model.columnCount(); ++column)
        captions.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
    return captions;
}

int QtDriver::GridRowCount(const toolkit::TGrid& grid)
{
    return ViewOf(grid).model()->rowCount();
}

std::string QtDriver::GridCellText(const toolkit::TGrid& grid, int row, int column)
{
    const QAbstractItemModel& model = *ViewOf(grid).model();
    return model.data(model.index(row, column)).toString().toStdString();
}

int QtDriver::GridSelectedRow(const toolkit::TGrid& grid)
{
    const QModelIndexList rows = ViewOf(grid).selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void QtDriver::ClickGridRow(const toolkit::TGrid& grid, int row)
{
    QTableView& view = ViewOf(grid);
    BringToFront(view.window());
    const QModelIndex cell = view.model()->index(row, 0);
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(cell).center());
}

} // namespace form1test
