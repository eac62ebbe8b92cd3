#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Swaps a language's strings in over the built-in ones for a scope and clears them when the
// scope ends, however it ends: a failed ASSERT that returns early leaves no translated text
// behind for the tests that run after it in the same program.
class LanguageStringsScope
{
public:
    explicit LanguageStringsScope(std::map<int, CString> strings)
    {
        CResources::Instance().SetLanguageStrings(std::move(strings));
    }
    ~LanguageStringsScope() { CResources::Instance().ClearLanguageStrings(); }
    LanguageStringsScope(const LanguageStringsScope &) = delete;
    LanguageStringsScope &operator=(const LanguageStringsScope &) = delete;
};

// The texts a place of the board showed, in the order its case reads them.
using ShownTexts = std::vector<std::string>;

// One place of the board in another language: the strings swapped in, how the board is made
// to show them, and the texts it must show. show gets the world the place needs (a test
// fixture), or nothing but the list to fill when it takes what it needs along itself.
template <class... World>
struct LanguageCase
{
    const char *what;
    std::map<int, CString> strings;
    std::function<void(World &..., ShownTexts &shown)> show;
    ShownTexts expected;
};

// Shows the place with its strings swapped in, then, with the built-in strings back,
// compares what it showed with what it must show.
template <class... World>
void ExpectTheLanguagesTexts(const LanguageCase<World...> &place, std::type_identity_t<World> &...world)
{
    ShownTexts shown;
    {
        const LanguageStringsScope language(place.strings);
        place.show(world..., shown);
    }
    EXPECT_EQ(shown, place.expected) << place.what;
}

// A case names itself in the test's output.
template <class... World>
void PrintTo(const LanguageCase<World...> &place, std::ostream *out)
{
    *out << place.what;
}
