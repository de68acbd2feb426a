// The page's side of the web backend: what only script can do for the C++ peers. The peers build
// and change the elements through batches of changes (WebBatch.h) that this object applies; it
// wires the browser's events to the one entry point kubaturnik_event, keeps the character
// positions of edit texts in code points, runs the modal boxes and the clipboard. Loaded before
// the module (--pre-js).

// The page has started compiling the module (index.html): instantiated from that, or from the
// file again where the compilation failed.
if (typeof kubaturnikModule !== 'undefined' && kubaturnikModule) {
  Module['instantiateWasm'] = function (imports, receive) {
    function fromFile() {
      return fetch(wasmBinaryFile, { credentials: 'same-origin' })
        .then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.compile(bytes); });
    }
    kubaturnikModule.then(null, fromFile).then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
    }).then(null, function (reason) {
      err('failed to prepare the module: ' + reason);
      abort(reason);
    });
    return {};
  };
}

Module['kubaturnikPage'] = (function () {
  'use strict';

  // Event kinds: the same numbers as WebEvents.h.
  var Kind = { Click: 1, EditKey: 2, EditChar: 3, ComboChar: 4, ComboBackspace: 5, ComboStep: 6,
               ComboPicked: 7, ComboToggle: 8, SettingsChanged: 9, ComboEdited: 10 };
  // What a box's wait returns: the same numbers as WebEvents.h.
  var BoxEvent = { Closed: 1, Copy: 2 };

  var boxes = [];          // open boxes, the topmost last
  var wakeBoxWaiter = null; // resumes the C++ code waiting in an open box
  var settingsPending = false;
  var settingsTarget = null; // the backend's link, set by listenToSettings
  var nextId = 0;
  var fontRules = {}; // CSS font -> the class of its rule
  var fontSheet = null;
  var elements = [null]; // the batches' elements by number
  var links = [null];    // the batches' event links ({ peer: address }) by number

  // An argument of a batch's change: { e: number } is an element, { l: number } an event link,
  // an array holds arguments; anything else stands for itself.
  function resolve(value) {
    if (value === null || typeof value !== 'object')
      return value;
    if (Array.isArray(value))
      return value.map(resolve);
    return 'e' in value ? elements[value.e] : links[value.l];
  }

  function resolveFrom(change, first) {
    var values = [];
    for (var i = first; i < change.length; ++i)
      values.push(resolve(change[i]));
    return values;
  }

  // A box waits while its C++ caller is suspended: no other C++ code may run until it returns.
  function suspended() {
    return typeof Asyncify !== 'undefined' && Asyncify.currData !== null;
  }

  // Sends one event to a peer; 0 when the program is busy in a box (the event is dropped, as a
  // disabled window drops its input) or when the handler opened a box.
  function send(kind, target, argument) {
    if (!target || suspended())
      return 0;
    var answer = Module['_kubaturnik_event'](kind, target, argument | 0);
    return suspended() ? 0 : answer;
  }

  function afterBox() {
    if (settingsPending && !suspended()) {
      settingsPending = false;
      send(Kind.SettingsChanged, settingsTarget.peer, 0);
    }
  }

  function markPending() {
    return typeof kubaturnikDecimalMark !== 'undefined' && kubaturnikDecimalMark.pending;
  }

  function onlyModifiers(event, ctrl, alt, shift) {
    return event.ctrlKey === ctrl && event.altKey === alt && event.shiftKey === shift && !event.metaKey;
  }

  // ---- Character positions: the peers count code points, the DOM counts UTF-16 units.

  function codePointIndex(text, units) {
    var index = 0;
    for (var i = 0; i < units && i < text.length; ++i) {
      var c = text.charCodeAt(i);
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.length)
        ++i;
      ++index;
    }
    return index;
  }

  function unitIndex(text, codePoints) {
    var i = 0;
    for (var n = 0; n < codePoints && i < text.length; ++n) {
      var c = text.charCodeAt(i);
      i += (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.length) ? 2 : 1;
    }
    return i;
  }

  function editState(input) {
    var text = input.value;
    var start = Math.min(input.selectionStart, input.selectionEnd);
    var end = Math.max(input.selectionStart, input.selectionEnd);
    var from = codePointIndex(text, start);
    return { text: text, selStart: from, selLength: codePointIndex(text, end) - from };
  }

  function setEditState(input, text, selStart, selLength) {
    if (input.value !== text)
      input.value = text;
    var start = unitIndex(text, selStart);
    var end = unitIndex(text, selStart + selLength);
    // Only the focused field shows its highlight; setting it elsewhere would steal nothing.
    input.setSelectionRange(start, end, 'forward');
  }

  function insertAtSelection(input, text) {
    input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
  }

  // Typed text arrives as beforeinput, keys or no keys (phones send no key codes): each character
  // goes to the peer, which answers with the character to insert (0: none). `inserted` (may be
  // absent) learns of each insertion, which raises no input event of its own.
  function listenToTypedText(input, kind, target, inserted) {
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType !== 'insertText' || event.data === null)
        return;
      event.preventDefault();
      for (var character of event.data) {
        var answer = send(kind, target.peer, character.codePointAt(0));
        if (answer > 0) {
          insertAtSelection(input, String.fromCodePoint(answer));
          if (inserted)
            inserted();
        }
      }
    });
  }

  // The character a keystroke types that beforeinput does not bring: Backspace, Enter, Esc and
  // Ctrl with a letter, as one byte (8, 13, 27, 1 to 26; Ctrl+Backspace 127, Ctrl+Enter 10).
  function controlCharacter(event) {
    var ctrl = event.ctrlKey && !event.altKey && !event.metaKey;
    switch (event.key) {
    case 'Backspace': return event.altKey || event.metaKey ? 0 : (event.ctrlKey ? 127 : 8);
    case 'Enter': return event.altKey || event.metaKey ? 0 : (event.ctrlKey ? 10 : 13);
    case 'Escape': return 27;
    }
    if (ctrl && /^Key[A-Z]$/.test(event.code))
      return event.code.charCodeAt(3) - 64;
    return 0;
  }

  // The outline faces whose widths come nearest the design's at the same size: Liberation Sans at
  // 11 px is within 2.5 px of every caption's design width (Arial has the same widths).
  var standIns = '"Liberation Sans", Arial, Helvetica, sans-serif';

  // The one canvas the page measures text on (a context is dear to make).
  var measuring = null;
  var measuringFont = null;
  function measuringContext(font) {
    measuring = measuring || document.createElement('canvas').getContext('2d');
    if (measuringFont !== font) { // parsing a font is the dear part: labels share theirs
      measuringFont = font;
      measuring.font = font;
    }
    return measuring;
  }

  var page = {
    // A batch of changes, in order: each [kind, ...]. n: a new element (number, tag, class);
    // x: an element removed; l: a new event link (number, address); u: a link cleared;
    // p: element[property] = value; s: a style property; m: element.method(arguments);
    // c: a method of this object (arguments).
    applyBatch: function (json) {
      var changes = JSON.parse(json);
      for (var i = 0; i < changes.length; ++i) {
        var change = changes[i];
        var target;
        switch (change[0]) {
        case 'n':
          target = elements[change[1]] = document.createElement(change[2]);
          if (change[3])
            target.className = change[3];
          break;
        case 'x':
          elements[change[1]].remove();
          elements[change[1]] = null;
          break;
        case 'l':
          links[change[1]] = { peer: change[2] };
          break;
        case 'u':
          links[change[1]].peer = 0;
          break;
        case 'p':
          resolve(change[1])[change[2]] = change[3];
          break;
        case 's':
          resolve(change[1]).style.setProperty(change[2], change[3]);
          break;
        case 'm':
          target = resolve(change[1]);
          target[change[2]].apply(target, resolveFrom(change, 3));
          break;
        case 'c':
          page[change[1]].apply(page, resolveFrom(change, 2));
          break;
        }
      }
    },

    editStateOf: function (number) {
      return editState(elements[number]);
    },

    // The page's place for the window: <main id="kubaturnik">, or the body of a page without one.
    placeWindow: function (form) {
      (document.getElementById('kubaturnik') || document.body).appendChild(form);
    },

    appendToBody: function (element) {
      document.body.appendChild(element);
    },

    setTitle: function (title) {
      document.title = title;
    },

    newId: function (prefix) {
      return prefix + (++nextId);
    },

    setEditState: setEditState,

    // Bounds in CSS pixels within the parent.
    place: function (element, left, top, width, height) {
      var style = element.style;
      style.left = left + 'px';
      style.top = top + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
    },

    // A label is at least as wide as the layer measured it, and as wide as the browser draws it.
    placeLabel: function (element, left, top, width, height) {
      page.place(element, left, top, width, height);
      element.style.width = 'auto';
      element.style.minWidth = width + 'px';
    },

    // A label's text: the whole caption, or what the label shows of it when it is cut. A cut label
    // keeps the whole as its tooltip and as visually hidden text, the one a screen reader reads and
    // its live region announces; the shown part is hidden from it.
    showLabelText: function (label, whole, shown) {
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
    },

    // One style rule per font, shared by the elements of that font: parsing a font for each
    // element would be the dearest part of building the window.
    setFont: function (element, font) {
      var name = fontRules[font];
      if (!name) {
        if (!fontSheet)
          fontSheet = document.head.appendChild(document.createElement('style')).sheet;
        name = fontRules[font] = 'kbt-font-' + Object.keys(fontRules).length;
        fontSheet.insertRule('.' + name + ' { font: ' + font + '; }', fontSheet.cssRules.length);
      }
      if (element.kbtFont)
        element.classList.remove(element.kbtFont);
      element.classList.add(name);
      element.kbtFont = name;
    },

    listenToButton: function (button, target) {
      button.addEventListener('click', function () { send(Kind.Click, target.peer, 0); });
    },

    // A field: every typed character passes the peer first (its answer: what the field takes).
    listenToEdit: function (input, target) {
      listenToTypedText(input, Kind.EditChar, target);
      input.addEventListener('keydown', function (event) {
        var key = controlCharacter(event);
        if (key === 0)
          return;
        var answer = send(Kind.EditKey, target.peer, key);
        if (answer === key)
          return; // the keystroke's own effect
        event.preventDefault();
        if (answer >= 32)
          insertAtSelection(input, String.fromCodePoint(answer));
      });
      // A phone's Backspace comes without a key: it is the same character.
      input.addEventListener('beforeinput', function (event) {
        if (event.inputType === 'deleteContentBackward' && send(Kind.EditKey, target.peer, 8) !== 8)
          event.preventDefault();
      });
    },

    // An editable list: characters complete, Backspace unselects, the arrows step, Alt+Down, F4
    // and the button open the drop-down part, a click on an entry picks it.
    listenToCombo: function (combo, input, button, listbox, target) {
      // Every change of the edit text that the completion left to the edit part: a character it
      // did not take, Delete, cut, paste, undo, dropped text. The peer's own changes raise no
      // input event.
      function edited() { send(Kind.ComboEdited, target.peer, 0); }
      listenToTypedText(input, Kind.ComboChar, target, edited);
      input.addEventListener('input', edited);
      function toggle() { send(Kind.ComboToggle, target.peer, 0); }
      input.addEventListener('keydown', function (event) {
        var open = !listbox.hidden;
        if ((event.key === 'ArrowDown' || event.key === 'ArrowUp') && event.altKey || event.key === 'F4') {
          event.preventDefault();
          toggle();
        } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          if (!onlyModifiers(event, false, false, false))
            return;
          event.preventDefault();
          send(Kind.ComboStep, target.peer, event.key === 'ArrowDown' ? 1 : -1);
        } else if ((event.key === 'Enter' || event.key === 'Escape') && open) {
          event.preventDefault();
          toggle();
        } else if (event.key === 'Backspace' && onlyModifiers(event, false, false, event.shiftKey)) {
          if (send(Kind.ComboBackspace, target.peer, 0) !== 0 || suspended())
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
    },

    // Opens or closes the drop-down part under its edit part (it lives in the body, so that no
    // group box cuts it off).
    showListbox: function (combo, input, listbox, open, rows) {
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
    },

    // The entries of a drop-down part, each ended by a line feed.
    fillListbox: function (listbox, lines) {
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
    },

    // Marks the selected entry in the drop-down part and scrolls it into view.
    markOption: function (input, listbox, index) {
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
    },

    // Tab and Shift+Tab walk the form's sequence round, as in a dialog.
    setTabSequence: function (form, sequence) {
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
    },

    // ---- Settings: the browser's language gives the decimal mark.
    listenToSettings: function (target) {
      settingsTarget = target;
      function changed() {
        if (suspended())
          settingsPending = true;
        else
          send(Kind.SettingsChanged, target.peer, 0);
      }
      window.addEventListener('languagechange', changed);
      // The mark the page's worker reads (index.html) is a change of settings when it comes.
      if (markPending())
        kubaturnikDecimalMark.listeners.push(changed);
    },

    // A window is shown once the decimal mark is known: nothing in it may be read or written with
    // a stand-in mark. If the worker has not answered, the program reads the mark now (the change
    // of settings comes before the window shows).
    showWindow: function (form) {
      if (markPending())
        kubaturnikDecimalMark.settle();
      form.hidden = false;
    },

    isFocused: function (number) {
      return document.activeElement === elements[number];
    },

    // ---- Boxes: modal page dialogs. The C++ caller waits in kubaturnik_wait_box (the one
    // function that suspends the module) and gets Closed or Copy.
    openBox: function (dialog, okButton, allowCopy) {
      var box = { dialog: dialog, focusBefore: document.activeElement, events: [] };
      function report(code) {
        if (boxes[boxes.length - 1] !== box)
          return;
        if (wakeBoxWaiter) {
          var wake = wakeBoxWaiter;
          wakeBoxWaiter = null;
          wake(code);
          afterBox();
        } else {
          box.events.push(code);
        }
      }
      dialog.addEventListener('keydown', function (event) {
        var plain = onlyModifiers(event, false, false, false);
        if (event.key === 'Escape' || event.key === 'Enter') {
          event.preventDefault(); // also keeps the browser's own Esc from closing the dialog
          if (plain)
            report(BoxEvent.Closed);
        } else if (allowCopy && event.code === 'KeyC' && onlyModifiers(event, true, false, false)) {
          event.preventDefault();
          report(BoxEvent.Copy);
        }
      });
      dialog.addEventListener('cancel', function (event) { event.preventDefault(); });
      dialog.addEventListener('click', function (event) {
        if (event.target.closest('[data-closes]'))
          report(BoxEvent.Closed);
      });
      boxes.push(box);
      document.body.appendChild(dialog);
      dialog.showModal();
      okButton.focus();
    },

    // Called by kubaturnik_wait_box inside Asyncify.handleSleep.
    waitBox: function (wakeUp) {
      var box = boxes[boxes.length - 1];
      if (!box) {
        wakeUp(BoxEvent.Closed);
        return;
      }
      if (box.events.length > 0) {
        wakeUp(box.events.shift());
        return;
      }
      wakeBoxWaiter = wakeUp;
    },

    closeBox: function (dialog) {
      var at = boxes.findIndex(function (b) { return b.dialog === dialog; });
      if (at < 0)
        return;
      var box = boxes.splice(at, 1)[0];
      dialog.close();
      dialog.remove();
      if (box.focusBefore && box.focusBefore.isConnected)
        box.focusBefore.focus({ preventScroll: true });
    },

    // Ends every box at once (the end of the run): each waiting caller learns Closed.
    closeAllBoxes: function () {
      boxes.forEach(function (box) { box.events.push(BoxEvent.Closed); });
      if (wakeBoxWaiter) {
        var wake = wakeBoxWaiter;
        wakeBoxWaiter = null;
        wake(BoxEvent.Closed);
      }
    },

    // ---- Services

    // Plain text onto the clipboard, synchronously: the copy command raises a copy event whose
    // data we set. False when the browser refuses (no user action behind it).
    setClipboardText: function (text) {
      function fill(event) {
        event.clipboardData.setData('text/plain', text);
        event.preventDefault();
      }
      document.addEventListener('copy', fill, true);
      var done = false;
      try {
        done = document.execCommand('copy');
      } catch (e) {
        done = false;
      }
      document.removeEventListener('copy', fill, true);
      return done;
    },

    // The system's default beep has no web counterpart: a short, quiet tone.
    beep: function () {
      try {
        var AudioContext = window.AudioContext || window.webkitAudioContext;
        var context = page.audio || (page.audio = new AudioContext());
        var tone = context.createOscillator();
        var gain = context.createGain();
        gain.gain.value = 0.05;
        tone.frequency.value = 800;
        tone.connect(gain).connect(context.destination);
        tone.start();
        tone.stop(context.currentTime + 0.08);
      } catch (e) {
        // no sound available: nothing to tell
      }
    },

    // The module's own address: its file name gives the application title.
    modulePath: function () {
      var name = typeof wasmBinaryFile === 'string' ? wasmBinaryFile : 'kubaturnik.wasm';
      try {
        return decodeURIComponent(new URL(name, document.baseURI).pathname);
      } catch (e) {
        return name;
      }
    },

    lowerCase: function (text) {
      try {
        return text.toLocaleLowerCase(navigator.language);
      } catch (e) {
        return text.toLowerCase();
      }
    },

    // The width of the text in a CSS font (a canvas knows no CSS variables: the design family is
    // put in as the style sheet has it).
    measureText: function (font, text) {
      return measuringContext(font.replace('var(--kbt-design-family)', standIns)).measureText(text).width;
    }
  };
  return page;
})();
