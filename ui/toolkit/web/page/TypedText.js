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

  // Typed text arrives as beforeinput, keys or no keys (phones send no key codes), or composed by
  // an input method (a phone's keyboard, a system's input method): each character goes to the
  // peer, which answers with the character to insert (0: none). `inserted` (may be absent) learns
  // of each insertion, which raises no input event of its own. A paste or a drop is not typed.
  parts.listenToTypedText = function (input, kind, target, inserted) {
    function type(text) {
      for (var character of text) {
        var answer = parts.send(kind, target.peer, character.codePointAt(0));
        if (answer > 0) {
          parts.insertAtSelection(input, String.fromCodePoint(answer));
          if (inserted)
            inserted();
        }
      }
    }
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType !== 'insertText' || event.data === null || event.isComposing)
        return;
      event.preventDefault();
      type(event.data);
    });
    // A composition cannot be stopped while it runs: the field shows it, and when it ends the
    // field goes back to what it held before, and the composed text is typed into that.
    var before = null;
    input.addEventListener('compositionstart', function () {
      before = { text: input.value, start: input.selectionStart, end: input.selectionEnd };
    });
    input.addEventListener('compositionend', function (event) {
      if (before === null)
        return;
      var was = before;
      before = null;
      input.value = was.text;
      input.setSelectionRange(was.start, was.end);
      type(event.data || '');
    });
  };

  // A keystroke as the module's key rules take it (KeyRules.h, UnpackKeyInput): the key's code in
  // the low byte (Backspace 8, Enter 13, Esc 27, a letter its capital, 0 for any other key) and the
  // modifiers in the next (Shift 1, Ctrl 2, Alt 4, Meta 8). What it types the module decides.
  parts.keyInputs = function (event) {
    var key = 0;
    switch (event.key) {
    case 'Backspace': key = 8; break;
    case 'Enter': key = 13; break;
    case 'Escape': key = 27; break;
    default:
      if (/^Key[A-Z]$/.test(event.code))
        key = event.code.charCodeAt(3);
    }
    var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    return key | modifiers << 8;
  };
  parts.backspaceInputs = 8; // Backspace with no modifier
})(Module['kubaturnikPage'], kubaturnikPageParts);
