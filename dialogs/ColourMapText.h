#pragma once

#include "platform/afx/CString.h"

// The colour-map text of the settings (cpts, csrp, cavb): each entry is 0x01, the key,
// 0x02 and the colour as decimal text; the text ends with one more 0x01, which also opens
// the next entry. Keys match whole: "INS" never finds the entry of "INSP".
namespace ColourMapText {

// The colour of key; false when the map has no entry for it.
bool Lookup(const CString &map, const CString &key, long &colour);
// Replaces the colour of key's entry, or appends an entry for it. A map of blanks only
// counts as empty.
void Write(CString &map, const CString &key, const CString &colourText);
// The key of an availability type: its code without trailing blanks, six blanks for a
// code of blanks only.
CString AvailabilityKey(const CString &code);

} // namespace ColourMapText
