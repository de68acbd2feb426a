// Files: what the page keeps in the browser's storage, a file offered for download, a file the
// user uploads or drops. A chosen or dropped file is read here, its size checked first, and held
// until the module takes it (takeFile): the module learns of it through an event, later.
(function (page, parts) {
  'use strict';

  var held = {};   // files read, by the name the module was given
  var dropped = 0; // numbers the names of dropped files
  var lastDropped = '';
  var largest = 1024 * 1024; // files above it are not read, only their size is told

  page.setLargestFile = function (bytes) {
    largest = bytes;
  };

  // Under node (the tests of the module without a page) there is no storage and nothing to keep.
  var noPage = typeof window === 'undefined';

  // "" when kept; else the browser's reason ("QuotaExceededError", "SecurityError" ...).
  page.keepText = function (key, text) {
    if (noPage)
      return '';
    try {
      localStorage.setItem(key, text);
      return '';
    } catch (e) {
      return String((e && e.name) || e || 'Error');
    }
  };

  // The kept text, or null (none kept, or storage refused).
  page.keptText = function (key) {
    if (noPage)
      return null;
    try {
      return localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  };

  page.forgetText = function (key) {
    if (noPage)
      return;
    try {
      localStorage.removeItem(key);
    } catch (e) {
      // storage refused: nothing was kept either
    }
  };

  // The bytes (a view onto the module's memory, copied by the Blob) offered as a download.
  page.offerDownload = function (name, type, bytes) {
    var address = URL.createObjectURL(new Blob([bytes], { type: type }));
    var link = document.createElement('a');
    link.href = address;
    link.download = name;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has taken the data by the next task.
    setTimeout(function () { URL.revokeObjectURL(address); }, 0);
  };

  // Reads the file unless it is larger than `largest` bytes, holds it under `name` and tells
  // the target with `kind`.
  function hold(file, name, target, kind) {
    function ready(bytes) {
      held[name] = { name: file.name, size: file.size, bytes: bytes };
      parts.send(kind, target.peer, 0);
    }
    if (file.size > largest)
      return ready(null);
    file.arrayBuffer().then(function (buffer) { ready(new Uint8Array(buffer)); },
                            function () { ready(null); });
  }

  // The file input: nothing happens when the user cancels. The file is held as "chosen".
  page.chooseUpload = function (target, accept) {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = accept;
    input.hidden = true;
    input.className = 'kbt-upload';
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      input.remove();
      if (file)
        hold(file, 'chosen', target, parts.EventKind.FileChosen);
    });
    input.addEventListener('cancel', function () { input.remove(); });
    document.body.appendChild(input);
    input.click();
  };

  // Files dropped on a window, each read and held under a name of its own ("1/name.csv").
  page.acceptDrops = function (form) {
    var area = form.closest('.kbt-window') || form;
    if (area.kbtDrops)
      return;
    area.kbtDrops = true;
    area.addEventListener('dragover', function (event) {
      if (event.dataTransfer && [].indexOf.call(event.dataTransfer.types, 'Files') >= 0) {
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
      }
    });
    area.addEventListener('drop', function (event) {
      var files = event.dataTransfer ? [].slice.call(event.dataTransfer.files) : [];
      if (!files.length)
        return;
      event.preventDefault();
      // One file at a time, as the window opens one order.
      lastDropped = ++dropped + '/' + files[0].name;
      hold(files[0], lastDropped, form.kbtTarget, parts.EventKind.FilesDropped);
    });
  };

  // The held file's name, its size, and its bytes (null when too large or unreadable); null when
  // none is held under that name. The module copies the bytes out at once.
  page.takeFile = function (name) {
    var file = held[name] || null;
    delete held[name];
    return file;
  };

  // The name under which the last dropped file is held.
  page.droppedName = function () {
    return lastDropped;
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
