// Boxes: modal page dialogs. The C++ caller waits in kubaturnik_wait_box (the one function that
// suspends the module, WebLibrary.js) and gets Closed or Copy.
(function (page, parts) {
  'use strict';

  var BoxEvent = parts.BoxEvent;
  var boxes = [];           // open boxes, the topmost last
  var wakeBoxWaiter = null; // resumes the C++ code waiting in an open box

  page.openBox = function (dialog, okButton, allowCopy) {
    var box = { dialog: dialog, focusBefore: document.activeElement, events: [] };
    function report(code) {
      if (boxes[boxes.length - 1] !== box)
        return;
      if (wakeBoxWaiter) {
        var wake = wakeBoxWaiter;
        wakeBoxWaiter = null;
        wake(code);
        parts.afterBox();
      } else {
        box.events.push(code);
      }
    }
    dialog.addEventListener('keydown', function (event) {
      var plain = parts.onlyModifiers(event, false, false, false);
      if (event.key === 'Escape' || event.key === 'Enter') {
        event.preventDefault(); // also keeps the browser's own Esc from closing the dialog
        if (plain)
          report(BoxEvent.Closed);
      } else if (allowCopy && event.code === 'KeyC' && parts.onlyModifiers(event, true, false, false)) {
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
  };

  // Called by kubaturnik_wait_box inside Asyncify.handleSleep.
  page.waitBox = function (wakeUp) {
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
  };

  page.closeBox = function (dialog) {
    var at = boxes.findIndex(function (b) { return b.dialog === dialog; });
    if (at < 0)
      return;
    var box = boxes.splice(at, 1)[0];
    dialog.close();
    dialog.remove();
    if (box.focusBefore && box.focusBefore.isConnected)
      box.focusBefore.focus({ preventScroll: true });
  };

  // Ends every box at once (the end of the run): each waiting caller learns Closed.
  page.closeAllBoxes = function () {
    boxes.forEach(function (box) { box.events.push(BoxEvent.Closed); });
    if (wakeBoxWaiter) {
      var wake = wakeBoxWaiter;
      wakeBoxWaiter = null;
      wake(BoxEvent.Closed);
    }
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
