#include "db/core/TextLimits.h"

namespace TextLimits {

namespace {

constexpr char ColourMapSeparator = '\x01';

bool IsContinuationByte(char ch)
{
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

// Byte length of the longest prefix of at most maxChars characters.
int PrefixBytes(const CString &text, int maxChars)
{
    const int length = text.GetLength();
    int characters = 0;
    for (int i = 0; i < length; ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        if (characters == maxChars)
            return i;
        ++characters;
    }
    return length;
}

} // namespace

int CharacterCount(const CString &text)
{
    int characters = 0;
    for (const char ch : text.View()) {
        if (!IsContinuationByte(ch))
            ++characters;
    }
    return characters;
}

CString CutToCharacters(const CString &text, int maxChars)
{
    return text.Left(PrefixBytes(text, maxChars));
}

CString CutCodeList(const CString &text, int maxChars)
{
    const int fit = PrefixBytes(text, maxChars);
    if (fit == text.GetLength())
        return text;
    for (int end = fit; end > 0; --end) {
        if (text[end] == '^')
            return text.Left(end);
    }
    return CString();
}

CString CutColourMap(const CString &text, int maxChars)
{
    const int fit = PrefixBytes(text, maxChars);
    if (fit == text.GetLength())
        return text;
    for (int end = fit; end > 1; --end) {
        if (text[end - 1] == ColourMapSeparator)
            return text.Left(end);
    }
    return CString();
}

} // namespace TextLimits
