#include "db/core/TextLimits.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLimitsTest, CutsKeepWholeCharactersAndEntries)
{
    struct Case
    {
        const char *text;
        int limit;
        const char *plain;
        const char *codeList;
        const char *colourMap;
    };
    const Case cases[] = {
        {"^AB^CD", 6, "^AB^CD", "^AB^CD", "^AB^CD"},
        {"^AB^CD", 5, "^AB^C", "^AB", ""},
        {"^ÄB^CD", 4, "^ÄB^", "^ÄB", ""},
        {"ÄÖÜ", 2, "ÄÖ", "", ""},
        {"\x01K1\x02" "9\x01K2\x02" "8\x01", 8, "\x01K1\x02" "9\x01K2", "", "\x01K1\x02" "9\x01"},
        {"\x01K1\x02" "9\x01", 3, "\x01K1", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(c.plain, TextLimits::CutToCharacters(c.text, c.limit));
        EXPECT_STREQ(c.codeList, TextLimits::CutCodeList(c.text, c.limit));
        EXPECT_STREQ(c.colourMap, TextLimits::CutColourMap(c.text, c.limit));
    }
    EXPECT_EQ(3, TextLimits::CharacterCount("ÄÖx"));
}

} // namespace
