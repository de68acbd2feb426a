// The page's script for the web backend, first of its files (loaded in order before the module,
// --pre-js): the start. The C++ peers build and change the elements through batches of changes
// (WebBatch.h) that Module.kubaturnikPage applies; the files after this one fill that object, each
// with one concern, and share their helpers through kubaturnikPageParts.

var kubaturnikPageParts = {};
Module['kubaturnikPage'] = {};

// Labels measure their text when the window is built: the program starts once the design font has
// come, or failed to, and the page has chosen its face by whether the browser draws it. Both run
// while the module compiles: right after this script has started the compilation (asking for the
// font styles the page, a few milliseconds).
if (typeof document !== 'undefined' && document.fonts) {
  Module['kubaturnikFont'] = Promise.resolve().then(function () {
    return document.fonts.load('11px "MS Sans Serif"');
  }).then(null, function () {}).then(function () {
    Module['kubaturnikPage'].chooseDesignFamily();
  });
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    function done() {
      removeRunDependency('kubaturnik-font');
    }
    addRunDependency('kubaturnik-font');
    Module['kubaturnikFont'].then(done, done);
  });
}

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
