// Printing: the program's pages of placed texts as a printout that only the print media shows
// (kubaturnik.css), printed with the browser's own print. Every text is set as text.
(function (page, parts) {
  'use strict';

  // The printout's face, the same in measuring and in printing.
  var family = '"Liberation Sans", Arial, "DejaVu Sans", sans-serif';
  var canvas = null;
  var builtForPrint = false; // the printout was made for the print that is coming

  function font(points, bold) {
    return (bold ? 'bold ' : '') + points + 'pt ' + family;
  }

  // A text's width in tenths of a millimetre (96 CSS pixels to the inch).
  page.printTextWidth = function (text, points, bold) {
    canvas = canvas || document.createElement('canvas');
    var context = canvas.getContext('2d');
    context.font = font(points, bold);
    return Math.ceil(context.measureText(text).width * 254 / 96);
  };

  // pages: [[[text, x, y, points, bold], ...], ...], lengths in tenths of a millimetre.
  page.buildPrintout = function (title, pages) {
    var old = document.querySelector('.kbt-printout');
    if (old)
      old.remove();
    var printout = document.createElement('div');
    printout.className = 'kbt-printout';
    printout.setAttribute('aria-hidden', 'true');
    printout.dataset.title = title;
    pages.forEach(function (texts) {
      var sheet = document.createElement('div');
      sheet.className = 'kbt-print-page';
      texts.forEach(function (placed) {
        var line = document.createElement('div');
        line.className = 'kbt-print-text';
        line.textContent = placed[0];
        line.style.left = placed[1] / 10 + 'mm';
        line.style.top = placed[2] / 10 + 'mm';
        line.style.font = font(placed[3], placed[4]);
        sheet.appendChild(line);
      });
      printout.appendChild(sheet);
    });
    document.body.appendChild(printout);
    builtForPrint = true;
  };

  // The browser's print dialog for the printout just built; not while the browser is printing
  // already (its own print asked the program for the printout).
  page.printPrintout = function () {
    if (!fromBrowser)
      window.print();
  };

  // The browser's own print (its menu, its Ctrl+P) asks the window that prints by Ctrl+P for a
  // fresh printout; with none such the printout of the last print is printed, or nothing.
  var fromBrowser = false;
  var ctrlP = 'P'.charCodeAt(0) * 4 + 1;
  if (typeof window === 'undefined')
    return; // under node: no page to print
  window.addEventListener('beforeprint', function () {
    if (builtForPrint)
      return;
    var form = [].slice.call(document.querySelectorAll('.kbt-form')).find(function (candidate) {
      return !candidate.hidden && candidate.kbtShortCuts && candidate.kbtShortCuts.indexOf(ctrlP) >= 0;
    });
    if (!form)
      return;
    fromBrowser = true;
    try {
      parts.send(parts.EventKind.ShortCut, form.kbtTarget.peer, ctrlP);
    } finally {
      fromBrowser = false;
    }
  });
  window.addEventListener('afterprint', function () { builtForPrint = false; });
})(Module['kubaturnikPage'], kubaturnikPageParts);
