// Sharing: the page's address and the part after '#', which never reaches a server, and a link
// handed to the system's share sheet or copied.
(function (page, parts) {
  'use strict';

  // The part after '#' without it; "" when there is none.
  page.addressFragment = function () {
    return typeof location === 'undefined' ? '' : location.hash.replace(/^#/, '');
  };

  // Takes the part after '#' out of the address, without a reload or a new history entry, so
  // that a reload does not read it again.
  page.clearAddressFragment = function () {
    if (location.hash)
      history.replaceState(history.state, '', location.pathname + location.search);
  };

  // The page's address without the part after '#'.
  page.pageAddress = function () {
    return location.href.replace(/#.*$/, '');
  };

  // 1: the system's share sheet has the link (a phone); 2: the link is on the clipboard; 0: the
  // browser refused both.
  page.shareLink = function (address, title) {
    var shared = { title: title, url: address };
    if (navigator.share && (!navigator.canShare || navigator.canShare(shared))) {
      // The user may still close the sheet: nothing is lost then, the order stays as it is.
      navigator.share(shared).then(null, function () {});
      return 1;
    }
    return page.setClipboardText(address) ? 2 : 0;
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
