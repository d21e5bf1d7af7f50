#pragma once
// The ANSI form of a posted message taken from the queue in its Unicode form: what PeekMessageA hands an
// ANSI window. Only the messages that carry a character differ; their character goes to the code page of the
// thread's input language (a message posted with a character in each word carries both). In a double-byte
// code page a WM_CHAR whose character is two bytes becomes two WM_CHAR messages, the lead byte first and the
// trail byte next (WM_IME_CHAR carries both bytes in one).
#include <windows.h>

#include <optional>

namespace fw {

// The ANSI code page of the thread's input language (its keyboard layout's language).
UINT InputCodePage();

// Whether the message's ANSI form differs from its Unicode one (it carries a character).
bool CarriesCharacter(UINT message);

// Turns msg into its ANSI form in codePage. Returns the trail byte's WM_CHAR when the character is two bytes
// in the code page; msg then carries the lead byte.
std::optional<MSG> ToAnsiMessage(MSG& msg, UINT codePage);

}  // namespace fw
