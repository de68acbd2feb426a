// The tab bar of a narrow screen: the main window's own commands that open a window («Смета…»)
// become tabs beside «Калькулятор», and one window is shown at a time (kubaturnik.css hides the
// others, and the tab bar on a wide screen, where the windows stand side by side and the commands
// are links). A tab of a window the program has not opened asks for it with its command; a window
// opened or closed by the program takes its tab along.
(function (page, parts) {
  'use strict';

  var Kind = parts.EventKind;
  var send = parts.send;
  var MainCaption = 'Калькулятор';
  var bar = null; // { list, tabs: [{ tab, caption, form (once placed), command (its index, -1: main) }] }

  function select(entry) {
    var place = document.getElementById('kubaturnik');
    place.dataset.kbtTab = entry.command < 0 ? 'main' : 'other';
    bar.tabs.forEach(function (other) {
      var selected = other === entry;
      other.tab.setAttribute('aria-selected', String(selected));
      other.tab.tabIndex = selected ? 0 : -1;
      if (other.form)
        other.form.parentNode.classList.toggle('kbt-tab-chosen', selected);
    });
  }

  function choose(entry) {
    if (entry.command < 0 || (entry.form && !entry.form.hidden))
      return select(entry);
    send(Kind.WindowMenu, bar.main.kbtTarget.peer, entry.command); // the window, once shown, selects its tab
  }

  function entryOf(form) {
    return bar && bar.tabs.find(function (entry) { return entry.form === form; });
  }

  // The arrows, Home and End move between the tabs and choose the one they reach.
  function onKey(event) {
    var moves = { ArrowLeft: -1, ArrowRight: 1, Home: -Infinity, End: Infinity };
    if (!(event.key in moves) || !parts.onlyModifiers(event, false, false, false))
      return;
    event.preventDefault();
    var at = bar.tabs.findIndex(function (entry) { return entry.tab === event.target; });
    var move = moves[event.key];
    var to = Math.abs(move) === Infinity ? (move < 0 ? 0 : bar.tabs.length - 1)
                                          : (at + move + bar.tabs.length) % bar.tabs.length;
    bar.tabs[to].tab.focus();
    choose(bar.tabs[to]);
  }

  function newTab(caption, command) {
    var tab = document.createElement('button');
    tab.type = 'button';
    tab.id = page.newId('kbt-tab-');
    tab.className = 'kbt-tab';
    tab.setAttribute('role', 'tab');
    tab.textContent = caption;
    var entry = { tab: tab, caption: caption, form: null, command: command };
    tab.addEventListener('click', function () { choose(entry); });
    return entry;
  }

  // The main window's commands (captions without their "…"), its bar of links before it.
  parts.commandsShown = function (form, captions) {
    if (bar)
      bar.list.remove();
    bar = null;
    if (!captions.length)
      return;
    var list = document.createElement('div');
    list.className = 'kbt-tabs';
    list.setAttribute('role', 'tablist');
    list.addEventListener('keydown', onKey);
    form.id = form.id || page.newId('kbt-window-');
    var main = newTab(MainCaption, -1);
    main.tab.setAttribute('aria-controls', form.id);
    bar = { list: list, main: form, tabs: [main].concat(captions.map(newTab)) };
    bar.tabs.forEach(function (entry) { list.appendChild(entry.tab); });
    var place = form.parentNode;
    place.insertBefore(list, place.firstChild);
    [].forEach.call(place.querySelectorAll('.kbt-window > .kbt-form'), function (other) {
      parts.windowNamed(other, other.getAttribute('aria-label') || '');
    });
    select(main);
  };

  // A window belongs to the tab of its caption.
  parts.windowNamed = function (form, caption) {
    if (!bar)
      return;
    var entry = bar.tabs.find(function (e) { return e.command >= 0 && e.caption === caption; });
    if (!entry)
      return;
    entry.form = form;
    entry.tab.setAttribute('aria-controls', form.parentNode.id);
  };

  parts.windowShown = function (form) {
    var entry = entryOf(form);
    if (entry)
      select(entry);
  };

  parts.windowHidden = function (form) {
    if (entryOf(form) && form.parentNode.classList.contains('kbt-tab-chosen'))
      select(bar.tabs[0]);
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
