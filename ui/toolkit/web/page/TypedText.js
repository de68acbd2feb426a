// Character positions and typed text: the peers count code points where the DOM counts UTF-16
// units, and every typed character passes its peer before the field takes it.
(function (page, parts) {
  'use strict';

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

  parts.editState = function (input) {
    var text = input.value;
    var start = Math.min(input.selectionStart, input.selectionEnd);
    var end = Math.max(input.selectionStart, input.selectionEnd);
    var from = codePointIndex(text, start);
    return { text: text, selStart: from, selLength: codePointIndex(text, end) - from };
  };

  page.setEditState = function (input, text, selStart, selLength) {
    if (input.value !== text)
      input.value = text;
    var start = unitIndex(text, selStart);
    var end = unitIndex(text, selStart + selLength);
    // Only the focused field shows its highlight; setting it elsewhere would steal nothing.
    input.setSelectionRange(start, end, 'forward');
  };

  parts.insertAtSelection = function (input, text) {
    input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
  };

  // Typed text arrives as beforeinput, keys or no keys (phones send no key codes): each character
  // goes to the peer, which answers with the character to insert (0: none). `inserted` (may be
  // absent) learns of each insertion, which raises no input event of its own.
  parts.listenToTypedText = function (input, kind, target, inserted) {
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType !== 'insertText' || event.data === null)
        return;
      event.preventDefault();
      for (var character of event.data) {
        var answer = parts.send(kind, target.peer, character.codePointAt(0));
        if (answer > 0) {
          parts.insertAtSelection(input, String.fromCodePoint(answer));
          if (inserted)
            inserted();
        }
      }
    });
  };

  // The character a keystroke types that beforeinput does not bring: Backspace, Enter, Esc and
  // Ctrl with a letter, as one byte (8, 13, 27, 1 to 26; Ctrl+Backspace 127, Ctrl+Enter 10).
  parts.controlCharacter = function (event) {
    var ctrl = event.ctrlKey && !event.altKey && !event.metaKey;
    switch (event.key) {
    case 'Backspace': return event.altKey || event.metaKey ? 0 : (event.ctrlKey ? 127 : 8);
    case 'Enter': return event.altKey || event.metaKey ? 0 : (event.ctrlKey ? 10 : 13);
    case 'Escape': return 27;
    }
    if (ctrl && /^Key[A-Z]$/.test(event.code))
      return event.code.charCodeAt(3) - 64;
    return 0;
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
