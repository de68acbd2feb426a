// Read-only grids: a QTableView over a model that holds no texts and asks the front for the cells
// the view draws. Rows are selected whole, one at a time; the keys that move the selection follow
// the layer's rule, so a page is the same number of rows as on every backend; Insert, Delete,
// Enter and the context menu go to the front. Qt's own accessibility reads the view as a table
// with column headers, and each cell's description is its row's.

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include <algorithm>
#include <optional>
#include <utility>

#include "ui/toolkit/qt/QtBackend.h"
#include "ui/toolkit/qt/QtPeer.h"
#include "ui/toolkit/rules/GridNavigation.h"

namespace toolkit {

namespace qt {

namespace {

Qt::Alignment ToQt(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case TAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

class GridModel final : public QAbstractTableModel {
public:
    GridModel(QObject* parent, backend::GridEvents& events) : QAbstractTableModel(parent), events_(events) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole: return qt::ToQt(events_.CellTextAsked(index.row(), index.column()));
        case Qt::AccessibleDescriptionRole: return qt::ToQt(events_.RowDescriptionAsked(index.row()));
        case Qt::TextAlignmentRole: return QVariant(ToQt(Column(index.column()).Alignment));
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()))
            return {};
        switch (role) {
        case Qt::DisplayRole: return qt::ToQt(columns_[static_cast<std::size_t>(section)].Caption);
        case Qt::TextAlignmentRole: return QVariant(ToQt(Column(section).Alignment));
        default: return {};
        }
    }

    const std::vector<TGridColumn>& Columns() const { return columns_; }

    void SetColumns(const std::vector<TGridColumn>& columns)
    {
        beginResetModel();
        columns_ = columns;
        endResetModel();
    }

    // Rows come and go at the end, and every row shown is asked for again: the view keeps its
    // scroll position, where a reset would take it back to the top.
    void SetRowCount(int count)
    {
        count = std::max(count, 0);
        if (count > rows_) {
            beginInsertRows({}, rows_, count - 1);
            rows_ = count;
            endInsertRows();
        } else if (count < rows_) {
            beginRemoveRows({}, count, rows_ - 1);
            rows_ = count;
            endRemoveRows();
        }
        if (rows_ > 0 && !columns_.empty())
            emit dataChanged(index(0, 0), index(rows_ - 1, columnCount({}) - 1));
    }

private:
    const TGridColumn& Column(int column) const { return columns_.at(static_cast<std::size_t>(column)); }

    backend::GridEvents& events_;
    std::vector<TGridColumn> columns_;
    int rows_ = 0;
};

class GridView final : public QTableView {
public:
    GridView(QWidget* parent, backend::GridEvents& events) : QTableView(parent), events_(events)
    {
        model_ = new GridModel(this, events);
        setModel(model_);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTabKeyNavigation(false);
        setWordWrap(false);
        setShowGrid(false);
        setCornerButtonEnabled(false);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setStretchLastSection(true);
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    if (!applying_ && current.isValid())
                        events_.SelectedByUser(current.row());
                });
        connect(this, &QAbstractItemView::doubleClicked, this,
                [this] { events_.KeyCommand(TGridKey::Enter); });
    }

    GridModel& Model() const { return *model_; }

    void SetColumns(const std::vector<TGridColumn>& columns)
    {
        Applying([&] { model_->SetColumns(columns); });
        for (std::size_t i = 0; i < columns.size(); ++i)
            horizontalHeader()->resizeSection(static_cast<int>(i), columns[i].Width);
    }

    void SetRowCount(int count)
    {
        Applying([&] { model_->SetRowCount(count); });
    }

    void SetSelectedRow(int row)
    {
        Applying([&] {
            if (row < 0 || row >= model_->rowCount({})) {
                selectionModel()->clear();
                return;
            }
            const QModelIndex index = model_->index(row, 0);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(index);
        });
    }

    // One row of the font's height with a little room, as a list's rows have.
    void FitRowsToFont()
    {
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            FitRowsToFont();
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const auto move = MoveOf(action);
        if (!move)
            return action == MoveLeft || action == MoveRight || action == MoveNext || action == MovePrevious
                       ? currentIndex()
                       : QTableView::moveCursor(action, modifiers);
        const int row = RowAfterMove(currentIndex().isValid() ? currentIndex().row() : -1, *move,
                                     model_->rowCount({}), PageRows());
        return row < 0 ? QModelIndex() : model_->index(row, 0);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const bool menu = (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                          (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
        if (menu) {
            if (!std::exchange(menuKeyAnswered_, true))
                events_.ContextMenuRequested(SelectedRowPlace());
            return;
        }
        menuKeyAnswered_ = false;
        if (event->matches(QKeySequence::Copy)) {
            events_.KeyCommand(TGridKey::Copy);
            return;
        }
        if (modifiers == Qt::NoModifier) {
            switch (event->key()) {
            case Qt::Key_Insert: events_.KeyCommand(TGridKey::Insert); return;
            case Qt::Key_Delete: events_.KeyCommand(TGridKey::Delete); return;
            case Qt::Key_Return:
            case Qt::Key_Enter: events_.KeyCommand(TGridKey::Enter); return;
            default: break;
            }
        }
        QTableView::keyPressEvent(event);
    }

    // On X11 the Menu key comes twice, as a context menu event and then as a key press (elsewhere
    // only as a key press): answered once, on whichever is first, until the key is released.
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Menu || event->key() == Qt::Key_F10)
            menuKeyAnswered_ = false;
        QTableView::keyReleaseEvent(event);
    }

    // The menu that the key opened takes its release: the grid's next Menu key is a new one.
    void focusInEvent(QFocusEvent* event) override
    {
        if (event->reason() == Qt::PopupFocusReason)
            menuKeyAnswered_ = false;
        QTableView::focusInEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (event->reason() == QContextMenuEvent::Keyboard) {
            if (!std::exchange(menuKeyAnswered_, true))
                events_.ContextMenuRequested(SelectedRowPlace());
            return;
        }
        // A right press has selected its row already.
        const QPoint where = viewport()->mapTo(this, event->pos());
        events_.ContextMenuRequested({where.x(), where.y()});
    }

private:
    static std::optional<TGridMove> MoveOf(CursorAction action)
    {
        switch (action) {
        case MoveUp: return TGridMove::Up;
        case MoveDown: return TGridMove::Down;
        case MovePageUp: return TGridMove::PageUp;
        case MovePageDown: return TGridMove::PageDown;
        case MoveHome: return TGridMove::Home;
        case MoveEnd: return TGridMove::End;
        default: return std::nullopt;
        }
    }

    int PageRows() const { return viewport()->height() / std::max(verticalHeader()->defaultSectionSize(), 1); }

    // The selected row's top left in the view's coordinates (the first row's without one).
    TPoint SelectedRowPlace() const
    {
        const QModelIndex current = model_->index(currentIndex().isValid() ? currentIndex().row() : 0, 0);
        const QPoint where = viewport()->mapTo(this, visualRect(current).bottomLeft());
        return {where.x(), where.y()};
    }

    template <class Change>
    void Applying(Change&& change)
    {
        const bool was = std::exchange(applying_, true);
        change();
        applying_ = was;
    }

    backend::GridEvents& events_;
    GridModel* model_ = nullptr;
    bool applying_ = false;
    bool menuKeyAnswered_ = false;
};

class GridPeer final : public QtWinPeer<backend::GridPeer, GridView> {
public:
    GridPeer(QWidget* parent, backend::GridEvents& events) : QtWinPeer(new GridView(parent, events)) {}
    void SetText(const std::string&) override {}
    void SetColumns(const std::vector<TGridColumn>& columns) override { widget()->SetColumns(columns); }
    void SetRowCount(int count) override { widget()->SetRowCount(count); }
    void SetSelectedRow(int row) override { widget()->SetSelectedRow(row); }
};

} // namespace

} // namespace qt

std::unique_ptr<backend::GridPeer> qt::QtBackend::CreateGrid(backend::WinControlPeer& parent, const TRect& bounds,
                                                            backend::GridEvents& events)
{
    return backend::Placed(std::make_unique<GridPeer>(WidgetOf(parent), events), bounds);
}

} // namespace toolkit
