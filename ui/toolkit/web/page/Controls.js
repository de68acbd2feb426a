// Controls: the window's place in the page, labels, buttons, fields, editable lists and the Tab
// walk.
(function (page, parts) {
  'use strict';

  var Kind = parts.EventKind;
  var send = parts.send;
  var nextId = 0;
  var openLists = []; // the open drop-down parts: { combo, listbox, rows }

  // The page's place for the window: <main id="kubaturnik">, or the body of a page without one.
  function windowPlace() {
    return document.getElementById('kubaturnik') || document.body;
  }

  // The main window stands in the page as it is; any other window in a section of its own, under
  // a caption bar with its close button (a page's window is closed there, Alt+F4 being the
  // browser's).
  page.placeWindow = function (form, main) {
    if (main) {
      form.classList.add('kbt-main-window');
      windowPlace().appendChild(form);
      return;
    }
    var section = document.createElement('section');
    section.className = 'kbt-window';
    section.id = page.newId('kbt-window-');
    var bar = document.createElement('div');
    bar.className = 'kbt-window-caption';
    var title = document.createElement('h2');
    title.id = section.id + '-caption';
    section.setAttribute('aria-labelledby', title.id);
    var close = document.createElement('button');
    close.type = 'button';
    close.className = 'kbt-window-close';
    close.addEventListener('click', function () {
      if (form.kbtTarget)
        send(Kind.CloseWindow, form.kbtTarget.peer, 0);
    });
    bar.appendChild(title);
    bar.appendChild(close);
    section.appendChild(bar);
    section.appendChild(form);
    windowPlace().appendChild(section);
    form.kbtCaption = title;
    form.kbtClose = close;
  };

  page.setWindowCaption = function (form, caption) {
    form.kbtCaption.textContent = caption;
    form.kbtClose.setAttribute('aria-label', 'Закрыть: ' + caption);
    parts.windowNamed(form, caption);
  };

  // A window's shortcuts (Ctrl+E ...) are the window's wherever its focus is: taken on the way
  // down, before any control of it sees the key. The main window's are the page's too, when the
  // focus is in no control. The browser keeps some keys for itself (Ctrl+N, Ctrl+W, Ctrl+T): a page
  // never sees them, and the window's buttons do what they would.
  page.listenToWindow = function (form, target) {
    form.kbtShortCuts = [];
    form.kbtTarget = target;
    function onKey(event) {
      if (event.altKey || event.metaKey || !/^Key[A-Z]$/.test(event.code))
        return;
      var packed = event.code.charCodeAt(3) * 4 + (event.ctrlKey ? 1 : 0) + (event.shiftKey ? 2 : 0);
      if (form.kbtShortCuts.indexOf(packed) < 0)
        return;
      event.preventDefault();
      event.stopPropagation();
      send(Kind.ShortCut, target.peer, packed);
    }
    form.addEventListener('keydown', onKey, true);
    document.addEventListener('keydown', function (event) {
      if (event.target === document.body && form.classList.contains('kbt-main-window'))
        onKey(event);
    });
  };

  // "69,90": key * 4 + 1 for Ctrl + 2 for Shift.
  page.setShortCuts = function (form, packed) {
    form.kbtShortCuts = packed ? packed.split(',').map(Number) : [];
  };

  // A window's own commands, one a line: links in a bar right above it (its window menu on
  // Windows); a command's closing "…" is a menu's habit and goes.
  page.setWindowCommands = function (form, lines) {
    var bar = form.kbtCommands;
    if (!bar && !lines)
      return;
    if (!bar) {
      bar = document.createElement('nav');
      bar.className = 'kbt-window-commands';
      // A second window's bar is named after its window, so that each landmark is one of its own.
      if (!form.classList.contains('kbt-main-window'))
        bar.setAttribute('aria-label', 'Команды окна «' + (form.getAttribute('aria-label') || '').replace(/\*$/, '') + '»');
      form.parentNode.insertBefore(bar, form);
      form.kbtCommands = bar;
    }
    bar.textContent = '';
    (lines ? lines.split('\n') : []).forEach(function (caption, index) {
      var link = document.createElement('a');
      link.href = '#';
      link.textContent = caption.replace(/\u2026$/, '');
      link.addEventListener('click', function (event) {
        event.preventDefault();
        send(Kind.WindowMenu, form.kbtTarget.peer, index);
      });
      bar.appendChild(link);
    });
    bar.hidden = !lines;
    if (form.classList.contains('kbt-main-window'))
      parts.commandsShown(form, [].map.call(bar.children, function (link) { return link.textContent; }));
  };

  // Beside the window, in the page's landmark (a drop-down part, which no group box may cut).
  page.appendToPage = function (element) {
    windowPlace().appendChild(element);
  };

  // The window's caption is the document's title and the page's heading (index.html).
  page.setTitle = function (title) {
    document.title = title;
    var heading = document.getElementById('kubaturnik-title');
    if (heading)
      heading.textContent = title;
  };

  // What is read comes in the order it stands on the screen: the window's group boxes from left
  // to right, and in each the rows from the top, each row from the left. (The layer creates the
  // controls in its own order: captions and results first.)
  function orderByPlace(parent) {
    var placed = [].slice.call(parent.children).filter(function (child) { return child.style.top !== ''; });
    var boxes = placed.map(function (child) {
      var top = parseFloat(child.style.top), height = parseFloat(child.style.height) || 0;
      return { element: child, middle: top + height / 2, left: parseFloat(child.style.left) || 0 };
    });
    // One row: middles within a few pixels (a caption beside its taller field).
    boxes.sort(function (a, b) {
      return Math.abs(a.middle - b.middle) < 6 ? a.left - b.left : a.middle - b.middle;
    });
    boxes.forEach(function (box) { parent.appendChild(box.element); });
  }

  page.orderByPlace = function (form) {
    orderByPlace(form);
    [].forEach.call(form.querySelectorAll('.kbt-group'), orderByPlace);
  };

  page.newId = function (prefix) {
    return prefix + (++nextId);
  };

  // Bounds in CSS pixels within the parent: the layout's, which the page keeps (page/TextFit.js
  // moves what the user's text settings make collide).
  page.place = function (element, left, top, width, height) {
    element.kbtDesign = { left: left, top: top, width: width, height: height };
    var style = element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  };

  // A label is at least as wide as the layer measured it, and as wide as the browser draws it.
  // An element's text, in a span of its own: on a narrow screen the span undoes its group box's
  // zoom and takes the drawn size as its font size (kubaturnik.css), so that the text is as large
  // as it looks to whatever reads font sizes. Prerendered text has the same span.
  page.showText = function (element, text) {
    element.textContent = '';
    if (!text)
      return;
    var span = element.appendChild(document.createElement('span'));
    span.className = 'kbt-text';
    span.textContent = text;
  };

  page.placeLabel = function (element, left, top, width, height) {
    page.place(element, left, top, width, height);
    element.style.width = 'auto';
    element.style.minWidth = width + 'px';
  };

  // A label's text: the whole caption, or what the label shows of it when it is cut. A cut label
  // keeps the whole as its tooltip and as visually hidden text, the one a screen reader reads (and
  // a result announces); the shown part is hidden from it.
  page.showLabelText = function (label, whole, shown) {
    if (shown === whole) {
      page.showText(label, whole);
      label.removeAttribute('title');
      return;
    }
    label.textContent = '';
    label.title = whole;
    var drawn = label.appendChild(document.createElement('span'));
    drawn.className = 'kbt-text';
    drawn.setAttribute('aria-hidden', 'true');
    drawn.textContent = shown;
    var read = label.appendChild(document.createElement('span'));
    read.className = 'kbt-whole-text kbt-text';
    read.style.cssText = 'position: absolute; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden;' +
                         ' clip-path: inset(50%); white-space: nowrap;';
    read.textContent = whole;
  };

  page.listenToButton = function (button, target) {
    button.addEventListener('click', function () { send(Kind.Click, target.peer, 0); });
  };

  // A field: every typed character passes the peer first (its answer: what the field takes).
  page.listenToEdit = function (input, target) {
    parts.listenToTypedText(input, Kind.EditChar, target);
    input.addEventListener('keydown', function (event) {
      var inputs = parts.keyInputs(event);
      if ((inputs & 0xff) === 0)
        return; // a key the key rules do not know types no control character
      var answer = send(Kind.EditKey, target.peer, inputs);
      if (answer < 0)
        return; // the keystroke's own effect
      event.preventDefault();
      if (answer >= 32)
        parts.insertAtSelection(input, String.fromCodePoint(answer));
    });
    // A phone's Backspace comes without a key: it is the same character (inside a composition it
    // is the input method's own).
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType === 'deleteContentBackward' && !event.isComposing &&
          send(Kind.EditKey, target.peer, parts.backspaceInputs) >= 0)
        event.preventDefault();
    });
  };

  // An editable list: characters complete, Backspace unselects, the arrows step, Alt+Down, F4
  // and the button open the drop-down part, a click on an entry picks it.
  page.listenToCombo = function (combo, input, button, listbox, target) {
    // Every change of the edit text that the completion left to the edit part: a character it
    // did not take, Delete, cut, paste, undo, dropped text. The peer's own changes raise no
    // input event.
    function edited() { send(Kind.ComboEdited, target.peer, 0); }
    parts.listenToTypedText(input, Kind.ComboChar, target, edited);
    // Text being composed is not the list's yet: its characters come when it is done.
    input.addEventListener('input', function (event) {
      if (!event.isComposing)
        edited();
    });
    function toggle() { send(Kind.ComboToggle, target.peer, 0); }
    input.addEventListener('keydown', function (event) {
      var open = !listbox.hidden;
      if ((event.key === 'ArrowDown' || event.key === 'ArrowUp') && event.altKey || event.key === 'F4') {
        event.preventDefault();
        toggle();
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        if (!parts.onlyModifiers(event, false, false, false))
          return;
        event.preventDefault();
        send(Kind.ComboStep, target.peer, event.key === 'ArrowDown' ? 1 : -1);
      } else if ((event.key === 'Enter' || event.key === 'Escape') && open) {
        event.preventDefault();
        toggle();
      } else if (event.key === 'Backspace') {
        if (send(Kind.ComboBackspace, target.peer, parts.keyInputs(event)) !== 0 || parts.suspended())
          event.preventDefault();
      }
    });
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType === 'deleteContentBackward' && !event.isComposing &&
          send(Kind.ComboBackspace, target.peer, parts.backspaceInputs) !== 0)
        event.preventDefault();
    });
    input.addEventListener('blur', function () {
      if (!listbox.hidden)
        toggle();
    });
    // The button and the entries keep the focus in the edit part.
    button.addEventListener('mousedown', function (event) {
      event.preventDefault();
      input.focus();
      toggle();
    });
    listbox.addEventListener('mousedown', function (event) { event.preventDefault(); });
    listbox.addEventListener('click', function (event) {
      var option = event.target.closest('[role="option"]');
      if (option)
        send(Kind.ComboPicked, target.peer, Number(option.dataset.index));
    });
  };

  // The drop-down part right under its edit part, as wide, and as large as the group box is
  // scaled (a narrow screen scales each group box to its width).
  function placeListbox(open) {
    var zoom = open.combo.currentCSSZoom || 1;
    var rect = open.combo.getBoundingClientRect();
    var origin = open.listbox.offsetParent ? open.listbox.offsetParent.getBoundingClientRect() : { left: 0, top: 0 };
    var style = open.listbox.style;
    style.zoom = zoom;
    style.left = (rect.left - origin.left) / zoom + 'px';
    style.top = (rect.bottom - origin.top) / zoom + 'px';
    style.width = rect.width / zoom + 'px';
    style.maxHeight = 'calc(' + open.rows + ' * var(--kbt-row-height) + 2px)';
  }

  // An open drop-down part follows its field when the window's size changes.
  var following = false;
  function followResizes() {
    if (!following)
      window.addEventListener('resize', function () { openLists.forEach(placeListbox); });
    following = true;
  }

  // Opens or closes the drop-down part under its edit part (it lives beside the window, so that
  // no group box cuts it off).
  page.showListbox = function (combo, input, listbox, open, rows) {
    openLists = openLists.filter(function (o) { return o.listbox !== listbox; });
    listbox.hidden = !open;
    if (open) {
      followResizes();
      openLists.push({ combo: combo, listbox: listbox, rows: rows });
      placeListbox(openLists[openLists.length - 1]);
    }
    input.setAttribute('aria-expanded', open ? 'true' : 'false');
    page.markOption(input, listbox);
  };

  // The entries of a drop-down part, each ended by a line feed.
  page.fillListbox = function (listbox, lines) {
    var entries = lines.split('\n');
    entries.pop();
    listbox.textContent = '';
    entries.forEach(function (entry, index) {
      var option = document.createElement('div');
      option.className = 'kbt-option';
      option.id = listbox.id + '-' + index;
      option.dataset.index = index;
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      option.textContent = entry;
      listbox.appendChild(option);
    });
  };

  // Marks the selected entry in the drop-down part and scrolls it into view.
  page.markOption = function (input, listbox, index) {
    if (index !== undefined)
      listbox.dataset.selected = index;
    var selected = Number(listbox.dataset.selected);
    var previous = listbox.querySelector('[aria-selected="true"]');
    if (previous)
      previous.setAttribute('aria-selected', 'false');
    var option = selected >= 0 ? listbox.children[selected] : null;
    if (option) {
      option.setAttribute('aria-selected', 'true');
      if (!listbox.hidden) {
        option.scrollIntoView({ block: 'nearest' });
        input.setAttribute('aria-activedescendant', option.id);
      }
    }
    if (!option || listbox.hidden)
      input.removeAttribute('aria-activedescendant');
  };

  // Tab and Shift+Tab walk the form's sequence round, as in a dialog.
  page.setTabSequence = function (form, sequence) {
    form.kbtSequence = sequence;
    if (form.kbtTabs)
      return;
    form.kbtTabs = true;
    form.addEventListener('keydown', function (event) {
      if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey)
        return;
      var list = form.kbtSequence.filter(function (e) { return !e.disabled && e.offsetParent !== null; });
      if (list.length === 0)
        return;
      event.preventDefault();
      var at = list.indexOf(document.activeElement);
      var next = at < 0 ? list[event.shiftKey ? list.length - 1 : 0]
                        : list[(at + (event.shiftKey ? list.length - 1 : 1)) % list.length];
      next.focus();
      if (next.select)
        next.select(); // entering a field by keyboard highlights its text
    });
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
