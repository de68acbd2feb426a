// The batch of changes and the event entry: the peers' changes applied in order, and every event
// of the page sent to the module's one entry point, kubaturnik_event.
(function (page, parts) {
  'use strict';

  var elements = [null]; // the batches' elements by number
  var links = [null];    // the batches' event links ({ peer: address }) by number

  // An argument of a batch's change: { e: number } is an element, { l: number } an event link,
  // an array holds arguments; anything else (another object among them) stands for itself.
  function resolve(value) {
    if (value === null || typeof value !== 'object')
      return value;
    if (Array.isArray(value))
      return value.map(resolve);
    return 'e' in value ? elements[value.e] : 'l' in value ? links[value.l] : value;
  }

  function resolveFrom(change, first) {
    var values = [];
    for (var i = first; i < change.length; ++i)
      values.push(resolve(change[i]));
    return values;
  }

  // A box waits while its C++ caller is suspended: no other C++ code may run until it returns.
  parts.suspended = function () {
    return typeof Asyncify !== 'undefined' && Asyncify.currData !== null;
  };

  // Sends one event to a peer; 0 when the program is busy in a box (the event is dropped, as a
  // disabled window drops its input) or when the handler opened a box.
  parts.send = function (kind, target, argument) {
    if (!target || parts.suspended())
      return 0;
    var answer = Module['_kubaturnik_event'](kind, target, argument | 0);
    return parts.suspended() ? 0 : answer;
  };

  parts.onlyModifiers = function (event, ctrl, alt, shift) {
    return event.ctrlKey === ctrl && event.altKey === alt && event.shiftKey === shift && !event.metaKey;
  };

  // The same element under another tag: its attributes (class and style among them), children,
  // font rule and designed place go over.
  function retag(number, tag) {
    var old = elements[number];
    var element = document.createElement(tag);
    for (var i = 0; i < old.attributes.length; ++i)
      element.setAttribute(old.attributes[i].name, old.attributes[i].value);
    element.kbtFont = old.kbtFont;
    element.kbtDesign = old.kbtDesign;
    while (old.firstChild)
      element.appendChild(old.firstChild);
    if (old.parentNode)
      old.replaceWith(element);
    elements[number] = element;
  }

  // A batch of changes, in order: each [kind, ...]. n: a new element (number, tag, class);
  // x: an element removed; r: an element retagged (number, tag); l: a new event link (number, address); u: a link cleared;
  // p: element[property] = value; s: a style property; m: element.method(arguments);
  // c: a method of this object (arguments).
  page.applyBatch = function (json) {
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
      case 'r':
        retag(change[1], change[2]);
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
  };

  page.editStateOf = function (number) {
    return parts.editState(elements[number]);
  };

  page.isFocused = function (number) {
    return document.activeElement === elements[number];
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
