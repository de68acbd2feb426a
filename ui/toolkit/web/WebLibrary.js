// The module's one import that suspends it (Asyncify): a box's C++ caller waits here until the
// user closes the box or asks for a copy, so that ShowInformationBox returns only when it is closed.
mergeInto(LibraryManager.library, {
  kubaturnik_wait_box__deps: ['$Asyncify'],
  kubaturnik_wait_box: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['kubaturnikPage'].waitBox(wakeUp);
    });
  },
});
