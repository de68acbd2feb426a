// The tab bar of a narrow screen: with a second window on the page, «Калькулятор» and that
// window's caption as tabs above them, and one of the two windows shown at a time (kubaturnik.css
// hides the other, and the tab bar on a wide screen, where the windows stand side by side). The
// tab of a window the program has not opened opens it through the main window's command of the
// same name (its «Смета…»); a window closed or opened by the program takes its tab along.
(function (page, parts) {
  'use strict';

  var MainCaption = 'Калькулятор';
  var bar = null; // { list, mainTab, otherTab, form }

  function select(which) {
    var main = which === 'main';
    document.getElementById('kubaturnik').dataset.kbtTab = which;
    [[bar.mainTab, main], [bar.otherTab, !main]].forEach(function (pair) {
      pair[0].setAttribute('aria-selected', String(pair[1]));
      pair[0].tabIndex = pair[1] ? 0 : -1;
    });
  }

  // The main window's command named as the window ("Смета…" for «Смета»).
  function openingCommand() {
    var caption = bar.otherTab.textContent;
    var links = [].slice.call(document.querySelectorAll('.kbt-window-commands a'));
    return links.find(function (link) { return link.textContent === caption; });
  }

  function chooseOther() {
    if (!bar.form.hidden)
      return select('other');
    var command = openingCommand();
    if (command)
      command.click(); // the window, once shown, selects its tab
  }

  function newTab(id, controls) {
    var tab = document.createElement('button');
    tab.type = 'button';
    tab.id = id;
    tab.className = 'kbt-tab';
    tab.setAttribute('role', 'tab');
    tab.setAttribute('aria-controls', controls);
    return tab;
  }

  // The arrows move between the two tabs and choose the one they reach.
  function onKey(event) {
    if ((event.key !== 'ArrowLeft' && event.key !== 'ArrowRight' && event.key !== 'Home' && event.key !== 'End') ||
        !parts.onlyModifiers(event, false, false, false))
      return;
    event.preventDefault();
    var toMain = event.target === bar.otherTab ? event.key !== 'End' : event.key === 'Home';
    if (toMain) {
      select('main');
      bar.mainTab.focus();
    } else {
      chooseOther();
      bar.otherTab.focus();
    }
  }

  parts.windowPlaced = function (form) {
    if (bar)
      return; // one window beside the main one has tabs
    var place = document.getElementById('kubaturnik');
    var main = place && place.querySelector('.kbt-main-window');
    if (!main)
      return;
    main.id = main.id || page.newId('kbt-window-');
    var list = document.createElement('div');
    list.className = 'kbt-tabs';
    list.setAttribute('role', 'tablist');
    bar = { list: list, mainTab: newTab(page.newId('kbt-tab-'), main.id),
            otherTab: newTab(page.newId('kbt-tab-'), form.parentNode.id), form: form };
    bar.mainTab.textContent = MainCaption;
    bar.mainTab.addEventListener('click', function () { select('main'); });
    bar.otherTab.addEventListener('click', chooseOther);
    list.appendChild(bar.mainTab);
    list.appendChild(bar.otherTab);
    list.addEventListener('keydown', onKey);
    place.insertBefore(list, place.firstChild);
    select('main');
  };

  parts.windowNamed = function (form, caption) {
    if (bar && bar.form === form)
      bar.otherTab.textContent = caption;
  };

  parts.windowShown = function (form) {
    if (bar && bar.form === form)
      select('other');
  };

  parts.windowHidden = function (form) {
    if (bar && bar.form === form)
      select('main');
  };
})(Module['kubaturnikPage'], kubaturnikPageParts);
