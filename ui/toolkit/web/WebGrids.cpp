// Read-only grids after the ARIA grid pattern: a <table role="grid"> with a header row, in a
// scrolling box, that holds only the rows in sight (and spacers for the rest), so that ten thousand
// rows cost the page no more than twenty. The peer asks the front for the texts of the rows it
// shows, whenever the view scrolls or the rows change. aria-rowcount and aria-rowindex tell a
// screen reader where it is in the whole; the selected row is aria-selected and the grid's active
// descendant. The keys that move the selection follow the layer's rule.

#include <algorithm>

#include "ui/toolkit/rules/GridNavigation.h"
#include "ui/toolkit/web/WebBackend.h"
#include "ui/toolkit/web/WebPeer.h"

namespace toolkit {

namespace web {

namespace {

// The separators of the texts handed to the page: rows, and cells within a row (the row's
// description last). A text never holds them.
constexpr char RowSeparator = '\x1e';
constexpr char CellSeparator = '\x1f';

void AppendClean(std::string& texts, const std::string& text)
{
    for (const char c : text)
        texts += c == RowSeparator || c == CellSeparator ? ' ' : c;
}

char AlignmentCode(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::Left: return 'l';
    case TAlignment::Right: return 'r';
    case TAlignment::Center: return 'c';
    }
    return 'l';
}

TGridMove MoveOf(TGridAction action)
{
    switch (action) {
    case TGridAction::Up: return TGridMove::Up;
    case TGridAction::PageUp: return TGridMove::PageUp;
    case TGridAction::PageDown: return TGridMove::PageDown;
    case TGridAction::Home: return TGridMove::Home;
    case TGridAction::End: return TGridMove::End;
    default: return TGridMove::Down;
    }
}

class GridPeer final : public TWebWinPeer<backend::GridPeer>, private TEventTarget {
public:
    GridPeer(backend::WinControlPeer& parent, backend::GridEvents& events)
        : TWebWinPeer(&parent, Batch().NewElement("div", "kbt-grid")), events_(events), link_(*this),
          table_(Batch().NewElement("table", "kbt-grid-table"))
    {
        TPageBatch& batch = Batch();
        batch.Set(table_, "id", "kbt-grid-" + std::to_string(table_));
        batch.SetAttribute(table_, "role", "grid");
        batch.SetAttribute(table_, "aria-readonly", "true");
        batch.CallOn(Outer(), "appendChild", TElementRef{table_});
        batch.Call("listenToGrid", TElementRef{Outer()}, TElementRef{table_}, link_.Handle());
    }

    int Focusable() const override { return table_; }
    void SetText(const std::string&) override {}
    void SetBounds(const TRect& bounds) override
    {
        TWebWinPeer::SetBounds(bounds);
        height_ = bounds.Height;
        Render(true);
    }
    void SetFont(const TFont& font) override
    {
        TWebWinPeer::SetFont(font);
        rowHeight_ = CssLineHeight(font) + 4; // a little room above and below, as a list's rows have
        Render(true);
    }

    void SetColumns(const std::vector<TGridColumn>& columns) override
    {
        std::string captions;
        std::string widths;
        std::string alignments;
        for (const TGridColumn& column : columns) {
            AppendClean(captions, column.Caption);
            captions += CellSeparator;
            widths += std::to_string(column.Width) + ",";
            alignments += AlignmentCode(column.Alignment);
        }
        columns_ = static_cast<int>(columns.size());
        Batch().Call("setGridColumns", TElementRef{table_}, captions, widths, alignments);
        Render(true);
    }

    void SetRowCount(int count) override
    {
        count_ = std::max(count, 0);
        top_ = std::clamp(top_, 0, std::max(count_ - PageRows(), 0));
        Render(true);
    }

    void SetSelectedRow(int row) override
    {
        selected_ = row >= 0 && row < count_ ? row : -1;
        ScrollToSelected();
        Render(true);
    }

private:
    int HandleEvent(TEventKind kind, int argument) override
    {
        switch (kind) {
        case TEventKind::GridScrolled:
            top_ = std::clamp(argument, 0, std::max(count_ - 1, 0));
            Render(false);
            break;
        case TEventKind::GridClicked:
            SelectByUser(argument);
            break;
        case TEventKind::GridAction:
            Act(static_cast<TGridAction>(argument));
            break;
        case TEventKind::GridMenu:
            events_.ContextMenuRequested(argument < 0 ? SelectedRowPlace()
                                                      : TPoint{argument & 0xFFFF, (argument >> 16) & 0xFFFF});
            break;
        default:
            break;
        }
        return 0;
    }

    void Act(TGridAction action)
    {
        switch (action) {
        case TGridAction::Insert: events_.KeyCommand(TGridKey::Insert); return;
        case TGridAction::Delete: events_.KeyCommand(TGridKey::Delete); return;
        case TGridAction::Enter: events_.KeyCommand(TGridKey::Enter); return;
        case TGridAction::Copy: events_.KeyCommand(TGridKey::Copy); return;
        default: SelectByUser(RowAfterMove(selected_, MoveOf(action), count_, PageRows())); return;
        }
    }

    void SelectByUser(int row)
    {
        if (row < 0 || row >= count_ || row == selected_)
            return;
        selected_ = row;
        ScrollToSelected();
        Render(true);
        events_.SelectedByUser(row);
    }

    // The rows that fit whole under the header (which is a row high).
    int PageRows() const { return std::max((height_ - 2) / rowHeight_ - 1, 1); }

    void ScrollToSelected()
    {
        if (selected_ < 0)
            return;
        if (selected_ < top_)
            top_ = selected_;
        else if (selected_ >= top_ + PageRows())
            top_ = selected_ - PageRows() + 1;
    }

    TPoint SelectedRowPlace() const
    {
        return {0, rowHeight_ * (std::max(selected_, top_) - top_ + 2)};
    }

    // The rows in sight, a row more for the one cut at the bottom; `scroll`: the view is put at
    // the first of them (not when the user scrolled it, which would snap it to a row).
    void Render(bool scroll)
    {
        if (columns_ == 0)
            return;
        const int first = std::min(top_, count_);
        const int last = std::min(count_, top_ + PageRows() + 2);
        std::string texts;
        for (int row = first; row < last; ++row) {
            for (int column = 0; column < columns_; ++column) {
                AppendClean(texts, events_.CellTextAsked(row, column));
                texts += CellSeparator;
            }
            AppendClean(texts, events_.RowDescriptionAsked(row));
            texts += RowSeparator;
        }
        Batch().Call("showGridRows", TElementRef{Outer()}, TElementRef{table_}, count_, first, last - first, rowHeight_,
                     selected_, scroll ? top_ * rowHeight_ : -1, texts);
    }

    backend::GridEvents& events_;
    TEventLink link_;
    int table_;
    int columns_ = 0;
    int count_ = 0;
    int selected_ = -1;
    int top_ = 0;
    int height_ = 0;
    int rowHeight_ = 17;
};

} // namespace

} // namespace web

std::unique_ptr<backend::GridPeer> web::WebBackend::CreateGrid(backend::WinControlPeer& parent, const TRect& bounds,
                                                              backend::GridEvents& events)
{
    return backend::Placed(std::make_unique<GridPeer>(parent, events), bounds);
}

} // namespace toolkit
