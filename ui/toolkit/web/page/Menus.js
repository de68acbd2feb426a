// Popup menus: one open at a time, an element of role menu whose items are menuitems, worked with
// the mouse and with the keys (arrows, Home, End, Enter or Space to pick, Escape or Tab to leave);
// the focus goes back where it was. A group box asks for its menu with a right click (or a long
// press, which the browser reports the same way) on its background, caption or labels, and with
// Shift+F10 or the Menu key on its button; a field keeps the browser's own menu.
(function (page, parts) {
  'use strict';

  var Kind = parts.EventKind;
  var send = parts.send;
  var open = null;      // the open menu: { menu, focusBefore, target }
  var pointAsked = null; // where the pointer asked for the menu being opened now (page coordinates)

  // A place within an element, as the module wants it: x + 65536 * y.
  parts.placeOf = function (element, event) {
    var rect = element.getBoundingClientRect();
    var x = Math.min(Math.max(Math.round(event.clientX - rect.left), 0), 0x7fff);
    var y = Math.min(Math.max(Math.round(event.clientY - rect.top), 0), 0x7fff);
    return x + 65536 * y;
  };

  // Sends a request for a context menu that the pointer made: the menu opens where it pressed.
  parts.askMenuAt = function (kind, target, element, event) {
    pointAsked = { left: event.pageX, top: event.pageY };
    try {
      send(kind, target.peer, parts.placeOf(element, event));
    } finally {
      pointAsked = null;
    }
  };

  function isMenuKey(event) {
    return (event.key === 'ContextMenu' && parts.onlyModifiers(event, false, false, false)) ||
           (event.key === 'F10' && parts.onlyModifiers(event, false, false, true));
  }
  parts.isMenuKey = isMenuKey;

  function close(restoreFocus) {
    if (!open)
      return;
    var was = open;
    open = null;
    document.removeEventListener('pointerdown', pressedOutside, true);
    was.menu.remove();
    if (restoreFocus && was.focusBefore && was.focusBefore.isConnected)
      was.focusBefore.focus({ preventScroll: true });
  }

  function pressedOutside(event) {
    if (open && !open.menu.contains(event.target))
      close(true);
  }

  // The menu closes before the command runs, so that what the command focuses keeps the focus.
  function choose(index) {
    var target = open.target;
    close(true);
    send(Kind.MenuChosen, target.peer, index);
  }

  function items() {
    return [].slice.call(open.menu.children);
  }

  function onKey(event) {
    var list = items();
    var at = list.indexOf(document.activeElement);
    var next = null;
    switch (event.key) {
    case 'ArrowDown': next = list[(at + 1) % list.length]; break;
    case 'ArrowUp': next = list[(at + list.length - 1) % list.length]; break;
    case 'Home': next = list[0]; break;
    case 'End': next = list[list.length - 1]; break;
    case 'Enter':
    case ' ':
      event.preventDefault();
      if (at >= 0)
        choose(at);
      return;
    case 'Escape':
    case 'Tab':
      event.preventDefault();
      close(true);
      return;
    default:
      return;
    }
    event.preventDefault();
    next.focus();
  }

  // Below and right of the point, kept on the screen; placed within the page's landmark.
  function place(menu, anchor, x, y) {
    var left, top;
    if (pointAsked) {
      left = pointAsked.left;
      top = pointAsked.top;
    } else {
      var from = x < 0 && document.activeElement && anchor.contains(document.activeElement) ? document.activeElement : anchor;
      var rect = from.getBoundingClientRect();
      left = rect.left + scrollX + (x < 0 ? 0 : x);
      top = (x < 0 ? rect.bottom : rect.top + y) + scrollY;
    }
    left = Math.max(scrollX, Math.min(left, scrollX + innerWidth - menu.offsetWidth));
    top = Math.max(scrollY, Math.min(top, scrollY + innerHeight - menu.offsetHeight));
    var origin = menu.offsetParent ? menu.offsetParent.getBoundingClientRect() : { left: -scrollX, top: -scrollY };
    menu.style.left = (left - origin.left - scrollX) + 'px';
    menu.style.top = (top - origin.top - scrollY) + 'px';
  }

  // lines: the items' captions, one a line.
  page.openMenu = function (anchor, x, y, lines, target) {
    var focusBefore = open ? open.focusBefore : document.activeElement;
    close(false);
    var menu = document.createElement('div');
    menu.className = 'kbt-menu';
    menu.setAttribute('role', 'menu');
    lines.split('\n').forEach(function (caption, index) {
      var item = document.createElement('div');
      item.className = 'kbt-menu-item';
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.textContent = caption;
      item.addEventListener('click', function () { choose(index); });
      item.addEventListener('pointerenter', function () { item.focus({ preventScroll: true }); });
      menu.appendChild(item);
    });
    menu.addEventListener('keydown', onKey);
    menu.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    menu.addEventListener('focusout', function (event) {
      if (open && open.menu === menu && !(event.relatedTarget && menu.contains(event.relatedTarget)) && event.relatedTarget)
        close(false);
    });
    page.appendToPage(menu);
    place(menu, anchor, x, y);
    open = { menu: menu, focusBefore: focusBefore, target: target };
    document.addEventListener('pointerdown', pressedOutside, true);
    menu.firstChild.focus({ preventScroll: true });
  };

  function inField(event) {
    return event.target.closest('.kbt-edit, .kbt-combo, .kbt-grid');
  }

  page.listenToBoxMenu = function (box, target) {
    // A right press on a label or the background leaves the focus where it is.
    box.addEventListener('mousedown', function (event) {
      if (event.button === 2 && !inField(event))
        event.preventDefault();
    });
    box.addEventListener('contextmenu', function (event) {
      if (inField(event))
        return; // the field's own menu: copy, paste ...
      event.preventDefault();
      if (event.button === 2 || event.pointerType === 'touch' || event.pointerType === 'pen')
        parts.askMenuAt(Kind.BoxMenu, target, box, event);
      else if (box.kbtMenuKey)
        box.kbtMenuKey = false; // the key that came before it was answered already
      else if (event.target.closest('button'))
        send(Kind.BoxMenu, target.peer, -1);
    });
    box.addEventListener('keydown', function (event) {
      box.kbtMenuKey = false;
      if (!isMenuKey(event) || !event.target.closest('button'))
        return;
      event.preventDefault();
      box.kbtMenuKey = true;
      send(Kind.BoxMenu, target.peer, -1);
    });
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
