#pragma once
// The page's functions the module calls directly (WebLibrary.js hands them to the page's script,
// page/*.js), for what must happen or be answered at once; every other change to the page goes
// through the batch (WebBatch.h).
//
// A text goes to the page as UTF-8 bytes and their count. A text the page answers comes back in
// two steps: the call returns its length in bytes (-1: none), and TakeAnswer copies that many
// bytes out into a string the module allocates. Nothing runs between the two.

#include <cstddef>
#include <optional>
#include <string>

extern "C" {
// Copies the page's last answer into `into` (as many bytes as the call told) and lets it go.
void kubaturnik_take_answer(char* into);
// Suspends the module until the topmost box reports an event (TBoxEvent); the one import that
// does (Asyncify).
int kubaturnik_wait_box();

void kubaturnik_apply_batch(const char* json, std::size_t length);
int kubaturnik_is_focused(int element);
// The field's text (an answer); its selection in code points: start, length.
int kubaturnik_edit_state(int input, int* selection);

// 0 when the browser refused the clipboard.
int kubaturnik_set_clipboard_text(const char* text, std::size_t length);
int kubaturnik_set_clipboard_text_and_html(const char* text, std::size_t length, const char* html,
                                           std::size_t htmlLength);
int kubaturnik_module_path(); // an answer
int kubaturnik_lower_case(const char* text, std::size_t length); // an answer
// The screen's width and height in CSS pixels.
void kubaturnik_screen_size(int* size);
int kubaturnik_decimal_mark(); // its character code
double kubaturnik_measure_text(const char* font, std::size_t fontLength, const char* text, std::size_t length);
// The width of a printed text in tenths of a millimetre.
int kubaturnik_print_text_width(const char* text, std::size_t length, int points, int bold);

// The browser's storage: the reason it refused (an answer, "" when kept); the text kept (an answer,
// none when nothing is).
int kubaturnik_keep_text(const char* key, std::size_t keyLength, const char* text, std::size_t length);
int kubaturnik_kept_text(const char* key, std::size_t keyLength);
void kubaturnik_forget_text(const char* key, std::size_t keyLength);

// Files: the file held under the name taken from the page (its own name the answer, none when
// nothing is held), its size in bytes; then its bytes (an answer, none when they were not read).
int kubaturnik_take_file(const char* name, std::size_t nameLength, double* size);
int kubaturnik_taken_file_bytes();
int kubaturnik_dropped_name(); // an answer
void kubaturnik_set_largest_file(double bytes);
void kubaturnik_offer_download(const char* name, std::size_t nameLength, const char* type, std::size_t typeLength,
                               const char* bytes, std::size_t length);

// The page's address (answers) and the link shared: 1 the share sheet, 2 the clipboard, 0 refused.
int kubaturnik_address_fragment();
void kubaturnik_clear_address_fragment();
int kubaturnik_page_address();
int kubaturnik_share_link(const char* address, std::size_t addressLength, const char* title, std::size_t titleLength);
}

namespace toolkit::web {

// The page's answer of `length` bytes as told by the call just made; std::nullopt for -1 (none).
std::optional<std::string> TakeAnswer(int length);
// The same where the page always answers with a text.
std::string TakeText(int length);

} // namespace toolkit::web
