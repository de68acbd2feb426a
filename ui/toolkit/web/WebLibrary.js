// The module's imports from the page (WebImports.h): each hands its call to the page's script
// object (page/*.js), the module's texts as strings. A text the page answers is kept as UTF-8
// bytes, and the call returns their count (-1 for none) for the module to copy them out
// (kubaturnik_take_answer) into a buffer of its own of that size.
mergeInto(LibraryManager.library, {
  $kubaturnikText: function (address, length) {
    return UTF8Decoder.decode(HEAPU8.subarray(address, address + length));
  },

  $kubaturnikAnswer: { bytes: null, encoder: null },
  // The answer kept: a string (as UTF-8), bytes as they are, or none (null, undefined).
  $kubaturnikAnswerWith__deps: ['$kubaturnikAnswer'],
  $kubaturnikAnswerWith: function (value) {
    if (value === null || value === undefined) {
      kubaturnikAnswer.bytes = null;
      return -1;
    }
    if (typeof value === 'string') {
      kubaturnikAnswer.encoder = kubaturnikAnswer.encoder || new TextEncoder();
      value = kubaturnikAnswer.encoder.encode(value);
    }
    kubaturnikAnswer.bytes = value;
    return value.length;
  },
  kubaturnik_take_answer__deps: ['$kubaturnikAnswer'],
  kubaturnik_take_answer: function (into) {
    HEAPU8.set(kubaturnikAnswer.bytes, into);
    kubaturnikAnswer.bytes = null;
  },

  // A box's C++ caller waits here until the user closes the box or asks for a copy, so that
  // ShowInformationBox returns only when it is closed.
  kubaturnik_wait_box__deps: ['$Asyncify'],
  kubaturnik_wait_box: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['kubaturnikPage'].waitBox(wakeUp);
    });
  },

  kubaturnik_apply_batch__deps: ['$kubaturnikText'],
  kubaturnik_apply_batch: function (json, length) {
    Module['kubaturnikPage'].applyBatch(kubaturnikText(json, length));
  },
  kubaturnik_is_focused: function (element) {
    return Module['kubaturnikPage'].isFocused(element);
  },
  kubaturnik_edit_state__deps: ['$kubaturnikAnswerWith'],
  kubaturnik_edit_state: function (input, selection) {
    var state = Module['kubaturnikPage'].editStateOf(input);
    HEAP32[selection >> 2] = state.selStart;
    HEAP32[(selection >> 2) + 1] = state.selLength;
    return kubaturnikAnswerWith(state.text);
  },

  kubaturnik_set_clipboard_text__deps: ['$kubaturnikText'],
  kubaturnik_set_clipboard_text: function (text, length) {
    return Module['kubaturnikPage'].setClipboardText(kubaturnikText(text, length));
  },
  kubaturnik_set_clipboard_text_and_html__deps: ['$kubaturnikText'],
  kubaturnik_set_clipboard_text_and_html: function (text, length, html, htmlLength) {
    return Module['kubaturnikPage'].setClipboardTextAndHtml(kubaturnikText(text, length),
                                                            kubaturnikText(html, htmlLength));
  },
  kubaturnik_module_path__deps: ['$kubaturnikAnswerWith'],
  kubaturnik_module_path: function () {
    return kubaturnikAnswerWith(Module['kubaturnikPage'].modulePath());
  },
  kubaturnik_lower_case__deps: ['$kubaturnikText', '$kubaturnikAnswerWith'],
  kubaturnik_lower_case: function (text, length) {
    return kubaturnikAnswerWith(Module['kubaturnikPage'].lowerCase(kubaturnikText(text, length)));
  },
  kubaturnik_screen_size: function (size) {
    HEAP32[size >> 2] = screen.width;
    HEAP32[(size >> 2) + 1] = screen.height;
  },
  kubaturnik_decimal_mark: function () {
    return Module['kubaturnikPage'].decimalMark();
  },
  kubaturnik_measure_text__deps: ['$kubaturnikText'],
  kubaturnik_measure_text: function (font, fontLength, text, length) {
    return Module['kubaturnikPage'].measureText(kubaturnikText(font, fontLength), kubaturnikText(text, length));
  },
  kubaturnik_print_text_width__deps: ['$kubaturnikText'],
  kubaturnik_print_text_width: function (text, length, points, bold) {
    return Module['kubaturnikPage'].printTextWidth(kubaturnikText(text, length), points, !!bold);
  },

  kubaturnik_keep_text__deps: ['$kubaturnikText', '$kubaturnikAnswerWith'],
  kubaturnik_keep_text: function (key, keyLength, text, length) {
    return kubaturnikAnswerWith(Module['kubaturnikPage'].keepText(kubaturnikText(key, keyLength),
                                                                  kubaturnikText(text, length)));
  },
  kubaturnik_kept_text__deps: ['$kubaturnikText', '$kubaturnikAnswerWith'],
  kubaturnik_kept_text: function (key, keyLength) {
    return kubaturnikAnswerWith(Module['kubaturnikPage'].keptText(kubaturnikText(key, keyLength)));
  },
  kubaturnik_forget_text__deps: ['$kubaturnikText'],
  kubaturnik_forget_text: function (key, keyLength) {
    Module['kubaturnikPage'].forgetText(kubaturnikText(key, keyLength));
  },

  // The file taken out of the page's hold until its bytes are asked for.
  $kubaturnikTakenFile: { file: null },
  kubaturnik_take_file__deps: ['$kubaturnikText', '$kubaturnikAnswerWith', '$kubaturnikTakenFile'],
  kubaturnik_take_file: function (name, nameLength, size) {
    var file = kubaturnikTakenFile.file = Module['kubaturnikPage'].takeFile(kubaturnikText(name, nameLength));
    HEAPF64[size >> 3] = file ? file.size : 0;
    return kubaturnikAnswerWith(file && file.name);
  },
  kubaturnik_taken_file_bytes__deps: ['$kubaturnikAnswerWith', '$kubaturnikTakenFile'],
  kubaturnik_taken_file_bytes: function () {
    var file = kubaturnikTakenFile.file;
    kubaturnikTakenFile.file = null;
    return kubaturnikAnswerWith(file && file.bytes);
  },
  kubaturnik_dropped_name__deps: ['$kubaturnikAnswerWith'],
  kubaturnik_dropped_name: function () {
    return kubaturnikAnswerWith(Module['kubaturnikPage'].droppedName());
  },
  kubaturnik_set_largest_file: function (bytes) {
    Module['kubaturnikPage'].setLargestFile(bytes);
  },
  // The bytes as a view onto the module's memory: the download's Blob copies them.
  kubaturnik_offer_download__deps: ['$kubaturnikText'],
  kubaturnik_offer_download: function (name, nameLength, type, typeLength, bytes, length) {
    Module['kubaturnikPage'].offerDownload(kubaturnikText(name, nameLength), kubaturnikText(type, typeLength),
                                           HEAPU8.subarray(bytes, bytes + length));
  },

  kubaturnik_address_fragment__deps: ['$kubaturnikAnswerWith'],
  kubaturnik_address_fragment: function () {
    return kubaturnikAnswerWith(Module['kubaturnikPage'].addressFragment());
  },
  kubaturnik_clear_address_fragment: function () {
    Module['kubaturnikPage'].clearAddressFragment();
  },
  kubaturnik_page_address__deps: ['$kubaturnikAnswerWith'],
  kubaturnik_page_address: function () {
    return kubaturnikAnswerWith(Module['kubaturnikPage'].pageAddress());
  },
  kubaturnik_share_link__deps: ['$kubaturnikText'],
  kubaturnik_share_link: function (address, addressLength, title, titleLength) {
    return Module['kubaturnikPage'].shareLink(kubaturnikText(address, addressLength), kubaturnikText(title, titleLength));
  },
});
