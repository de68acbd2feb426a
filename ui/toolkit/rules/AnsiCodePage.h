#pragma once
// The ANSI code page of the program's typed characters: Windows-1251 (Cyrillic). Handlers see one
// byte of it per character.

namespace toolkit {

// The byte of `character`; '?' for a character the code page lacks.
char ToAnsi(char32_t character);
// The character of `byte` (0x98, the one unassigned byte, gives U+FFFD).
char32_t FromAnsi(char byte);

} // namespace toolkit
