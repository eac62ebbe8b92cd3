#pragma once

#include "platform/afx/CString.h"

// Character limits of text columns. Texts are UTF-8; limits count characters, and a text
// is never cut inside a character.
namespace TextLimits {

int CharacterCount(const CString &text);

// The longest prefix of at most maxChars characters.
CString CutToCharacters(const CString &text, int maxChars);

// "^" code lists ("^A^B^C"): the longest prefix of at most maxChars characters that ends
// with a whole code (at the end of the text or right before a "^").
CString CutCodeList(const CString &text, int maxChars);

// Colour maps (0x01 key 0x02 value ... closed by 0x01): the longest prefix of at most
// maxChars characters that ends with the 0x01 after a whole entry.
CString CutColourMap(const CString &text, int maxChars);

} // namespace TextLimits
