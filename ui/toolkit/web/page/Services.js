// Services: the settings the browser gives, the clipboard, the beep, the module's own name and
// the language's lower case.
(function (page, parts) {
  'use strict';

  var settingsPending = false;
  var settingsTarget = null; // the backend's link, set by listenToSettings

  function markPending() {
    return typeof kubaturnikDecimalMark !== 'undefined' && kubaturnikDecimalMark.pending;
  }

  // A change of settings that came while a box held the program is reported when it closes.
  parts.afterBox = function () {
    if (settingsPending && !parts.suspended()) {
      settingsPending = false;
      parts.send(parts.EventKind.SettingsChanged, settingsTarget.peer, 0);
    }
  };

  // The browser's language gives the decimal mark.
  page.listenToSettings = function (target) {
    settingsTarget = target;
    function changed() {
      if (parts.suspended())
        settingsPending = true;
      else
        parts.send(parts.EventKind.SettingsChanged, target.peer, 0);
    }
    window.addEventListener('languagechange', changed);
    // The mark the page's worker reads (index.html) is a change of settings when it comes.
    if (markPending())
      kubaturnikDecimalMark.listeners.push(changed);
  };

  // The decimal mark of the browser's language as a character code: the one the page's worker
  // read (index.html) while that is for the language of now; '.' while the worker is on its way
  // (its answer comes as a change of settings, before the window shows); else read now. A mark of
  // more than one character, or beyond ASCII, cannot be the one-byte mark: '.' stands in for it.
  page.decimalMark = function () {
    var early = typeof kubaturnikDecimalMark !== 'undefined' ? kubaturnikDecimalMark : null;
    var language = navigator.language;
    var mark = '.';
    try {
      if (early && early.language === language && early.pending) {
        mark = '.';
      } else if (early && early.language === language && early.mark !== null) {
        mark = early.mark;
      } else {
        var decimal = new Intl.NumberFormat(language).formatToParts(1.5).find(function (part) {
          return part.type === 'decimal';
        });
        mark = decimal ? decimal.value : '';
      }
    } catch (e) {
      mark = '';
    }
    return mark.length === 1 && mark.charCodeAt(0) < 128 ? mark.charCodeAt(0) : 46;
  };

  // The window the page showed while the module started (index.html) makes way for this one: it
  // is hidden at once and taken out of the page once the browser has timed its paint. A copy
  // removed before that would lose its paint's time, and the browser would count the module's
  // window, painted later, as the page's largest paint.
  page.retirePrerendered = function () {
    var copies = [].slice.call(document.querySelectorAll('.kbt-prerendered'));
    if (!copies.length)
      return;
    var observer = null;
    function remove() {
      if (observer)
        observer.disconnect();
      removeEventListener('pointerdown', remove, true);
      removeEventListener('keydown', remove, true);
      copies.forEach(function (copy) { copy.remove(); });
    }
    copies.forEach(function (copy) { copy.classList.add('kbt-retired'); });
    var timed = typeof PerformanceObserver !== 'undefined' && PerformanceObserver.supportedEntryTypes &&
                PerformanceObserver.supportedEntryTypes.indexOf('largest-contentful-paint') >= 0;
    // A hidden page times no paint, and after the first input the browser stops timing them.
    if (!timed || document.visibilityState !== 'visible')
      return remove();
    observer = new PerformanceObserver(remove);
    observer.observe({ type: 'largest-contentful-paint', buffered: true });
    addEventListener('pointerdown', remove, true);
    addEventListener('keydown', remove, true);
  };

  // A window is shown once the decimal mark is known: nothing in it may be read or written with
  // a stand-in mark. If the worker has not answered, the program reads the mark now (the change
  // of settings comes before the window shows).
  page.showWindow = function (form) {
    if (markPending())
      kubaturnikDecimalMark.settle();
    page.orderByPlace(form);
    page.retirePrerendered();
    var opened = form.hidden;
    form.hidden = false;
    page.fitText(form);
    if (!form.classList.contains('kbt-main-window'))
      bringToFront(form, opened);
  };

  // A window other than the main one comes into sight with the focus in its first control, as a
  // window brought to the front is activated; on closing it gives the focus back.
  function bringToFront(form, opened) {
    parts.windowShown(form);
    if (!form.contains(document.activeElement)) {
      if (opened)
        form.kbtFocusBefore = document.activeElement;
      var first = (form.kbtSequence || []).find(function (e) { return !e.disabled && e.offsetParent !== null; });
      if (first)
        first.focus({ preventScroll: true });
    }
    form.parentNode.scrollIntoView({ block: 'nearest' });
  }

  page.hideWindow = function (form) {
    var hadFocus = (form.closest('.kbt-window') || form).contains(document.activeElement);
    form.hidden = true;
    if (form.classList.contains('kbt-main-window'))
      return;
    parts.windowHidden(form);
    var back = form.kbtFocusBefore;
    form.kbtFocusBefore = null;
    if (hadFocus && back && back.isConnected)
      back.focus({ preventScroll: true });
  };

  // The data ({ type: text }) onto the clipboard, synchronously: the copy command raises a copy
  // event whose data we set. False when the browser refuses (no user action behind it).
  function copyThroughEvent(data) {
    function fill(event) {
      Object.keys(data).forEach(function (type) { event.clipboardData.setData(type, data[type]); });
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
  }

  page.setClipboardText = function (text) {
    return copyThroughEvent({ 'text/plain': text });
  };

  // Text and the same as HTML: through the copy event while the user's key or click allows it;
  // where the browser gives no copy event, its asynchronous clipboard takes both kinds (its
  // refusal comes later and is not told).
  page.setClipboardTextAndHtml = function (text, html) {
    if (copyThroughEvent({ 'text/plain': text, 'text/html': html }))
      return true;
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined')
      return false;
    navigator.clipboard.write([new ClipboardItem({
      'text/plain': new Blob([text], { type: 'text/plain' }),
      'text/html': new Blob([html], { type: 'text/html' }),
    })]).then(null, function () {});
    return true;
  };

  // The system's default beep has no web counterpart: a short, quiet tone.
  page.beep = function () {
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
  };

  // The module's own address: its file name gives the application title.
  page.modulePath = function () {
    var name = typeof wasmBinaryFile === 'string' ? wasmBinaryFile : 'kubaturnik.wasm';
    try {
      return decodeURIComponent(new URL(name, document.baseURI).pathname);
    } catch (e) {
      return name;
    }
  };

  page.lowerCase = function (text) {
    try {
      return text.toLocaleLowerCase(navigator.language);
    } catch (e) {
      return text.toLowerCase();
    }
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
