// The layout under the user's text settings: a larger minimum font size or wider text spacing
// (WCAG 1.4.12) makes captions longer than the layout measured them. Each group box then holds:
// a caption wraps within the room before its field; a word still too long narrows the field from
// its left; a field with too little room left goes under its caption; each row grows by what its
// tallest part needs, the rows below move down, and the group box and the window grow with them.
// With the designed text nothing moves.
(function (page, parts) {
  'use strict';

  var gap = 4;             // between a caption's text and its field
  var narrowestField = 40; // a field is narrowed down to this, then goes under its caption
  var watched = typeof ResizeObserver !== 'undefined' ? new ResizeObserver(refitSoon) : null;
  var forms = [];
  var pending = false;

  function refitSoon() {
    if (pending)
      return;
    pending = true;
    requestAnimationFrame(function () {
      pending = false;
      forms.forEach(fit);
    });
  }

  function designed(element) {
    return element.kbtDesign;
  }

  function setBox(element, box) {
    element.style.left = box.left + 'px';
    element.style.top = box.top + 'px';
    element.style.width = box.width + 'px';
    element.style.height = box.height + 'px';
  }

  // A label back at its designed place: on one line, as wide as its text and at least as the
  // layout measured it.
  function resetLabel(label) {
    var box = designed(label);
    setBox(label, box);
    label.style.width = 'auto';
    label.style.minWidth = box.width + 'px';
    label.style.whiteSpace = '';
    label.style.height = box.height + 'px';
  }

  // The parts of a group box in rows: [{ top, bottom, parts: [{ element, box }] }] from the top.
  function rowsOf(group) {
    var placed = [].slice.call(group.children).filter(designed).map(function (element) {
      return { element: element, box: Object.assign({}, designed(element)) };
    });
    placed.sort(function (a, b) {
      return (a.box.top + a.box.height / 2) - (b.box.top + b.box.height / 2);
    });
    var rows = [];
    placed.forEach(function (part) {
      var middle = part.box.top + part.box.height / 2;
      var row = rows[rows.length - 1];
      if (!row || Math.abs(middle - row.middle) >= 6)
        rows.push(row = { middle: middle, top: part.box.top, bottom: part.box.top + part.box.height, parts: [] });
      row.top = Math.min(row.top, part.box.top);
      row.bottom = Math.max(row.bottom, part.box.top + part.box.height);
      row.parts.push(part);
    });
    rows.forEach(function (row) {
      row.parts.sort(function (a, b) { return a.box.left - b.box.left; });
    });
    return rows;
  }

  // Step 1: in one row, each caption gets the room before the part right of it.
  function fitRow(row, groupWidth) {
    var under = 0; // how far a field that went under its caption reaches below the row
    row.parts.forEach(function (part, index) {
      var next = row.parts[index + 1];
      if (part.element.tagName !== 'LABEL' || !next)
        return;
      var label = part.element;
      // A result stands where the layout put it after its caption's text, at the design's own gap.
      var room = next.box.left - part.box.left - (next.element.tagName === 'OUTPUT' ? 0 : gap);
      if (label.scrollWidth <= room)
        return;
      label.style.whiteSpace = 'normal';
      label.style.minWidth = '0';
      label.style.width = room + 'px';
      label.style.height = 'auto';
      var needed = label.scrollWidth; // its longest word
      var right = next.box.left + next.box.width;
      if (needed > room && right - (part.box.left + needed + gap) >= narrowestField) {
        next.box.left = part.box.left + needed + gap;
        next.box.width = right - next.box.left;
        label.style.width = needed + 'px';
      } else if (needed > room) {
        // Under the caption, as wide as the group box lets it be.
        label.style.width = Math.min(needed, groupWidth - part.box.left - gap) + 'px';
        next.box.left = part.box.left;
        next.box.width = Math.min(designed(next.element).width, groupWidth - part.box.left - gap);
        next.box.top = part.box.top + label.offsetHeight + 2;
        under = Math.max(under, next.box.top + next.box.height - row.bottom);
      }
      part.box.height = Math.max(part.box.height, label.offsetHeight);
    });
    return under;
  }

  // Step 2: the rows move down by what the rows above them grew.
  function fitGroup(group) {
    var caption = group.querySelector('.kbt-caption');
    var groupBox = designed(group);
    if (!groupBox)
      return 0;
    group.style.height = groupBox.height + 'px';
    if (caption) {
      caption.style.whiteSpace = '';
      caption.style.maxWidth = '';
      if (caption.offsetWidth > groupBox.width - 16) {
        caption.style.whiteSpace = 'normal';
        caption.style.maxWidth = (groupBox.width - 16) + 'px';
      }
    }
    var rows = rowsOf(group);
    rows.forEach(function (row) {
      row.parts.forEach(function (part) {
        if (part.element.tagName === 'LABEL' || part.element.tagName === 'OUTPUT')
          resetLabel(part.element);
        else
          setBox(part.element, part.box);
      });
    });
    // The first row clears the group box's caption.
    var shift = caption ? Math.max(0, caption.offsetHeight - 13) : 0;
    rows.forEach(function (row) {
      var under = fitRow(row, groupBox.width);
      var grown = under;
      row.parts.forEach(function (part) {
        var element = part.element;
        var height = element.tagName === 'LABEL' || element.tagName === 'OUTPUT'
          ? Math.max(part.box.height, element.scrollHeight) : part.box.height;
        grown = Math.max(grown, part.box.top + height - row.bottom);
        part.box.top += shift;
        if (element.tagName === 'LABEL' || element.tagName === 'OUTPUT') {
          element.style.top = part.box.top + 'px';
          if (element.style.height === 'auto')
            element.style.minHeight = designed(element).height + 'px';
        } else {
          setBox(element, part.box);
        }
      });
      shift += Math.max(0, grown);
    });
    group.style.height = (groupBox.height + shift) + 'px';
    return shift;
  }

  function fit(form) {
    var grown = 0;
    [].forEach.call(form.querySelectorAll('.kbt-group'), function (group) {
      grown = Math.max(grown, fitGroup(group));
    });
    var box = designed(form);
    if (box)
      form.style.height = (box.height + grown) + 'px';
  }

  // Fits the window now and whenever the size of one of its texts changes.
  page.fitText = function (form) {
    if (forms.indexOf(form) < 0) {
      forms.push(form);
      if (watched)
        [].forEach.call(form.querySelectorAll('.kbt-label, .kbt-caption'), function (text) { watched.observe(text); });
    }
    fit(form);
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
