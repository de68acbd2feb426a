#pragma once
// The Windows headers as every file of this backend includes them: the lean set, without the
// min/max macros that would clash with the standard library.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
