// Boxes: modal page dialogs. The C++ caller waits in kubaturnik_wait_box (the one function that
// suspends the module, WebLibrary.js) and gets Closed or Copy.
(function (page, parts) {
  'use strict';

  var BoxEvent = parts.BoxEvent;
  var boxes = [];           // open boxes, the topmost last
  var wakeBoxWaiter = null; // resumes the C++ code waiting in an open box

  // keyAnswers: what the box does with each keystroke it does not pass on, from the module's key
  // rules (BoxKeyTable): packed inputs -> the box event to report, or 0 for a key it takes silently.
  page.openBox = function (dialog, okButton, keyAnswers) {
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
      var inputs = parts.keyInputs(event);
      if (!Object.prototype.hasOwnProperty.call(keyAnswers, inputs))
        return;
      event.preventDefault(); // also keeps the browser's own Esc from closing the dialog
      if (keyAnswers[inputs] !== 0)
        report(keyAnswers[inputs]);
    });
    dialog.addEventListener('cancel', function (event) { event.preventDefault(); });
    dialog.addEventListener('click', function (event) {
      var answer = event.target.closest('[data-answer]');
      if (answer)
        report(Number(answer.getAttribute('data-answer')));
      else if (event.target.closest('[data-closes]'))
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
