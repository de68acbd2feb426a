// Controls: the window's place in the page, labels, buttons, fields, editable lists and the Tab
// walk.
(function (page, parts) {
  'use strict';

  var Kind = parts.EventKind;
  var send = parts.send;
  var nextId = 0;

  // The page's place for the window: <main id="kubaturnik">, or the body of a page without one.
  page.placeWindow = function (form) {
    (document.getElementById('kubaturnik') || document.body).appendChild(form);
  };

  page.appendToBody = function (element) {
    document.body.appendChild(element);
  };

  page.setTitle = function (title) {
    document.title = title;
  };

  page.newId = function (prefix) {
    return prefix + (++nextId);
  };

  // Bounds in CSS pixels within the parent.
  page.place = function (element, left, top, width, height) {
    var style = element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  };

  // A label is at least as wide as the layer measured it, and as wide as the browser draws it.
  page.placeLabel = function (element, left, top, width, height) {
    page.place(element, left, top, width, height);
    element.style.width = 'auto';
    element.style.minWidth = width + 'px';
  };

  // A label's text: the whole caption, or what the label shows of it when it is cut. A cut label
  // keeps the whole as its tooltip and as visually hidden text, the one a screen reader reads and
  // its live region announces; the shown part is hidden from it.
  page.showLabelText = function (label, whole, shown) {
    label.textContent = '';
    if (shown === whole) {
      label.textContent = whole;
      label.removeAttribute('title');
      return;
    }
    label.title = whole;
    var drawn = label.appendChild(document.createElement('span'));
    drawn.setAttribute('aria-hidden', 'true');
    drawn.textContent = shown;
    var read = label.appendChild(document.createElement('span'));
    read.className = 'kbt-whole-text';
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
      var key = parts.controlCharacter(event);
      if (key === 0)
        return;
      var answer = send(Kind.EditKey, target.peer, key);
      if (answer === key)
        return; // the keystroke's own effect
      event.preventDefault();
      if (answer >= 32)
        parts.insertAtSelection(input, String.fromCodePoint(answer));
    });
    // A phone's Backspace comes without a key: it is the same character.
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType === 'deleteContentBackward' && send(Kind.EditKey, target.peer, 8) !== 8)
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
    input.addEventListener('input', edited);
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
      } else if (event.key === 'Backspace' && parts.onlyModifiers(event, false, false, event.shiftKey)) {
        if (send(Kind.ComboBackspace, target.peer, 0) !== 0 || parts.suspended())
          event.preventDefault();
      }
    });
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType === 'deleteContentBackward' && send(Kind.ComboBackspace, target.peer, 0) !== 0)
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

  // Opens or closes the drop-down part under its edit part (it lives in the body, so that no
  // group box cuts it off).
  page.showListbox = function (combo, input, listbox, open, rows) {
    if (open) {
      var rect = combo.getBoundingClientRect();
      listbox.style.left = (rect.left + window.scrollX) + 'px';
      listbox.style.top = (rect.bottom + window.scrollY) + 'px';
      listbox.style.width = rect.width + 'px';
      listbox.style.maxHeight = 'calc(' + rows + ' * var(--kbt-row-height) + 2px)';
    }
    listbox.hidden = !open;
    input.setAttribute('aria-expanded', open ? 'true' : 'false');
    if (open)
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
