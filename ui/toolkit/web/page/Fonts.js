// Fonts and measuring: the face the page draws with, one style rule per font, and the widths the
// layer fits its captions to.
(function (page, parts) {
  'use strict';

  // The outline faces whose widths come nearest the design's at the same size: Liberation Sans at
  // 11 px is within 2.5 px of every caption's design width (Arial has the same widths).
  var standIns = '"Liberation Sans", Arial, Helvetica, sans-serif';
  var fontRules = {}; // CSS font -> the class of its rule
  var fontSheet = null;

  // The one canvas the page measures text on (a context is dear to make).
  var measuring = null;
  var measuringFont = null;
  function measuringContext(font) {
    measuring = measuring || document.createElement('canvas').getContext('2d');
    if (measuringFont !== font) { // parsing a font is the dear part: labels share theirs
      measuringFont = font;
      measuring.font = font;
    }
    return measuring;
  }

  // Whether the browser draws the loaded design face: a bitmap-only face loads but may draw blank.
  function designFaceDrawn() {
    var loaded = false;
    document.fonts.forEach(function (face) {
      loaded = loaded || (face.family.replace(/"/g, '') === 'MS Sans Serif' && face.status === 'loaded');
    });
    if (!loaded)
      return false;
    // A face that draws nothing has glyphs without ink: their drawn bounds are empty.
    var box = measuringContext('11px "MS Sans Serif"').measureText('\u0416W');
    return box.actualBoundingBoxRight + box.actualBoundingBoxLeft > 0;
  }

  page.chooseDesignFamily = function () {
    page.designFaceDrawn = designFaceDrawn();
    document.documentElement.style.setProperty('--kbt-design-family',
      page.designFaceDrawn ? '"MS Sans Serif", ' + standIns : standIns);
  };

  // One style rule per font, shared by the elements of that font: parsing a font for each
  // element would be the dearest part of building the window.
  page.setFont = function (element, font) {
    var name = fontRules[font];
    if (!name) {
      if (!fontSheet)
        fontSheet = document.head.appendChild(document.createElement('style')).sheet;
      name = fontRules[font] = 'kbt-font-' + Object.keys(fontRules).length;
      fontSheet.insertRule('.' + name + ' { font: ' + font + '; }', fontSheet.cssRules.length);
    }
    if (element.kbtFont)
      element.classList.remove(element.kbtFont);
    element.classList.add(name);
    element.kbtFont = name;
  };

  // The width of the text in a CSS font (a canvas knows no CSS variables: the design family is
  // put in as the page chose it).
  page.measureText = function (font, text) {
    return measuringContext(font.replace('var(--kbt-design-family)',
      document.documentElement.style.getPropertyValue('--kbt-design-family') || standIns)).measureText(text).width;
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
