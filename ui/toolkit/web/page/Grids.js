// Read-only grids: a <table role="grid"> in a scrolling box. The page holds only the rows the
// module sent (those in sight), between two spacers that stand for the rest; it reports the
// scrolling, presses on rows, the keys and the context menu, and the module answers with the rows
// to show.
(function (page, parts) {
  'use strict';

  var Kind = parts.EventKind;
  var Action = parts.GridAction;
  var send = parts.send;
  var RowSeparator = '\x1e';
  var CellSeparator = '\x1f';

  var keys = {
    ArrowUp: Action.Up, ArrowDown: Action.Down, PageUp: Action.PageUp, PageDown: Action.PageDown,
    Home: Action.Home, End: Action.End, Insert: Action.Insert, Delete: Action.Delete, Enter: Action.Enter
  };

  function rowOf(event) {
    var row = event.target.closest ? event.target.closest('tr[data-row]') : null;
    return row ? Number(row.dataset.row) : -1;
  }

  page.listenToGrid = function (box, table, target) {
    box.addEventListener('scroll', function () {
      var rowHeight = Number(table.dataset.rowHeight) || 1;
      var top = Math.floor(box.scrollTop / rowHeight);
      if (top !== Number(table.dataset.top))
        send(Kind.GridScrolled, target.peer, top);
    });
    table.addEventListener('keydown', function (event) {
      if (parts.isMenuKey(event)) {
        event.preventDefault();
        table.kbtMenuKey = true; // a contextmenu event that follows is this one
        send(Kind.GridMenu, target.peer, -1);
        return;
      }
      table.kbtMenuKey = false;
      // Ctrl+C copies the lines while the key still allows the page to fill the clipboard.
      if (event.code === 'KeyC' && parts.onlyModifiers(event, true, false, false)) {
        event.preventDefault();
        send(Kind.GridAction, target.peer, Action.Copy);
        return;
      }
      var action = keys[event.key];
      if (!action || !parts.onlyModifiers(event, false, false, false))
        return;
      event.preventDefault();
      send(Kind.GridAction, target.peer, action);
    });
    table.addEventListener('mousedown', function (event) {
      if (event.button !== 0 && event.button !== 2)
        return;
      var row = rowOf(event);
      if (row >= 0)
        send(Kind.GridClicked, target.peer, row);
    });
    table.addEventListener('dblclick', function (event) {
      if (rowOf(event) >= 0)
        send(Kind.GridAction, target.peer, Action.Enter);
    });
    // A press of the right button, or the keyboard's menu, which may come after its key (answered
    // already) or alone.
    table.addEventListener('contextmenu', function (event) {
      event.preventDefault();
      if (event.button === 2) {
        parts.askMenuAt(Kind.GridMenu, target, box, event);
      } else if (table.kbtMenuKey) {
        table.kbtMenuKey = false;
      } else {
        send(Kind.GridMenu, target.peer, -1);
      }
    });
  };

  // The header row: captions (each ended by the cell separator), widths in pixels ("40,240,"),
  // alignments (l, r or c per column).
  page.setGridColumns = function (table, captions, widths, alignments) {
    var names = captions.split(CellSeparator);
    names.pop();
    var sizes = widths.split(',');
    table.kbtAlign = alignments.split('').map(function (a) {
      return a === 'r' ? 'right' : a === 'c' ? 'center' : 'left';
    });
    table.textContent = '';
    var columns = table.appendChild(document.createElement('colgroup'));
    var head = table.appendChild(document.createElement('thead'));
    var row = head.appendChild(document.createElement('tr'));
    row.setAttribute('role', 'row');
    row.setAttribute('aria-rowindex', '1');
    names.forEach(function (name, index) {
      var column = columns.appendChild(document.createElement('col'));
      column.style.width = sizes[index] + 'px';
      var cell = row.appendChild(document.createElement('th'));
      cell.setAttribute('role', 'columnheader');
      cell.scope = 'col';
      cell.style.textAlign = table.kbtAlign[index];
      cell.textContent = name;
    });
    table.setAttribute('aria-colcount', String(names.length));
    table.appendChild(document.createElement('tbody'));
  };

  function spacer(height, columns) {
    var row = document.createElement('tr');
    row.className = 'kbt-grid-spacer';
    row.setAttribute('aria-hidden', 'true');
    row.style.height = height + 'px';
    var cell = row.appendChild(document.createElement('td'));
    cell.colSpan = columns;
    return row;
  }

  // The rows first .. first + rows - 1 of count, each its cells and its description; the view put
  // at scrollTop unless that is -1.
  page.showGridRows = function (box, table, count, first, rows, rowHeight, selected, scrollTop, texts) {
    var body = table.tBodies[0];
    if (!body)
      return;
    var columns = table.kbtAlign.length;
    var lines = texts.split(RowSeparator);
    lines.pop();
    var fragment = document.createDocumentFragment();
    if (first > 0)
      fragment.appendChild(spacer(first * rowHeight, columns));
    var active = null;
    lines.forEach(function (line, index) {
      var fields = line.split(CellSeparator);
      var number = first + index;
      var row = document.createElement('tr');
      row.id = table.id + '-row-' + number;
      row.dataset.row = number;
      row.setAttribute('role', 'row');
      row.setAttribute('aria-rowindex', String(number + 2));
      row.setAttribute('aria-selected', number === selected ? 'true' : 'false');
      if (fields[columns])
        row.setAttribute('aria-description', fields[columns]);
      row.style.height = rowHeight + 'px';
      // The first column (the line's number) heads its row for a screen reader.
      for (var c = 0; c < columns; ++c) {
        var cell = row.appendChild(document.createElement('td'));
        cell.setAttribute('role', c === 0 ? 'rowheader' : 'gridcell');
        cell.style.textAlign = table.kbtAlign[c];
        cell.textContent = fields[c] || '';
      }
      if (number === selected)
        active = row;
      fragment.appendChild(row);
    });
    var after = count - first - lines.length;
    if (after > 0)
      fragment.appendChild(spacer(after * rowHeight, columns));
    body.textContent = '';
    body.appendChild(fragment);
    table.setAttribute('aria-rowcount', String(count + 1));
    if (table.tHead)
      table.tHead.rows[0].style.height = rowHeight + 'px';
    table.dataset.rowHeight = rowHeight;
    table.dataset.top = Math.floor((scrollTop >= 0 ? scrollTop : box.scrollTop) / rowHeight);
    if (active)
      table.setAttribute('aria-activedescendant', active.id);
    else
      table.removeAttribute('aria-activedescendant');
    if (scrollTop >= 0 && box.scrollTop !== scrollTop)
      box.scrollTop = scrollTop;
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
