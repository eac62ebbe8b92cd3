#include "model/CTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> AllTokens(CTokenizer &tokenizer)
{
    std::vector<std::string> tokens;
    while (const auto token = tokenizer.NextToken())
        tokens.push_back(token->Str());
    return tokens;
}

} // namespace

TEST(CTokenizer, MergesRunsOfDelimiters)
{
    struct Case
    {
        const char *source;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"\x01\x01" "A\x02" "B\x01", {"A", "B"}},
        {"\x01\x02\x01", {}},
        {"", {}},
        {"one", {"one"}},
        {"x\x01\x01y", {"x", "y"}},
    };
    for (const Case &c : cases) {
        CTokenizer tokenizer;
        tokenizer.AddDelimiter('\x01').AddDelimiter('\x02').SetSource(c.source);
        EXPECT_EQ(AllTokens(tokenizer), c.expected) << c.source;
        EXPECT_TRUE(tokenizer.IsEmpty());
    }
}

TEST(CTokenizer, SplitsIniLinesAtBlanksAndEquals)
{
    CTokenizer tokenizer;
    tokenizer.SetDelimiters(" =").SetSource(CString("login = planner  "));
    EXPECT_EQ(AllTokens(tokenizer), (std::vector<std::string>{"login", "planner"}));
}

TEST(CTokenizer, ZeroDelimiterIsIgnoredAndNullSourceIsEmpty)
{
    CTokenizer tokenizer;
    // A 0 byte inside the source stays part of its token: 0 did not become a delimiter.
    const std::string withZero("a,b\0c", 5);
    tokenizer.SetDelimiters(",").AddDelimiter('\0').SetSource(CString(withZero));
    EXPECT_EQ(AllTokens(tokenizer), (std::vector<std::string>{"a", std::string("b\0c", 3)}));

    tokenizer.SetSource(static_cast<const char *>(nullptr));
    EXPECT_TRUE(tokenizer.IsEmpty());
    EXPECT_FALSE(tokenizer.NextToken().has_value());
}

TEST(CTokenizer, WithoutDelimitersTheWholeSourceIsOneToken)
{
    CTokenizer tokenizer;
    tokenizer.SetSource("a b");
    EXPECT_EQ(AllTokens(tokenizer), (std::vector<std::string>{"a b"}));
}
