#include "model/CChangeKeyList.h"

#include <gtest/gtest.h>

namespace {

CChangeKey Key(const char *orno, int acln, int asln, const char *action = "U")
{
    CChangeKey key;
    key.orno = orno;
    key.acln = acln;
    key.asln = asln;
    key.action = action;
    return key;
}

} // namespace

TEST(CChangeKeyList, FindKeyByKindOfEntry)
{
    struct Case
    {
        const char *what;
        CChangeKey entry;
        CChangeKey probe;
        int found;
        bool copied;
    };
    const Case cases[] = {
        {"activity entry, assignment probe", Key("A", 10, 0, "I"), Key("A", 10, 2, ""), 1, true},
        {"assignment entry, exact", Key("A", 10, 2, "D"), Key("A", 10, 2, ""), 1, true},
        {"assignment entry, same assignment line", Key("A", 10, 2, "D"), Key("A", 20, 2, ""), 1, false},
        {"assignment entry, same activity line", Key("A", 10, 2, "D"), Key("A", 10, 3, ""), 1, false},
        {"assignment entry, nothing in common", Key("A", 10, 2, "D"), Key("A", 20, 3, ""), 0, false},
        {"order entry, order probe", Key("A", 0, 0, "U"), Key("A", 0, 0, ""), 1, true},
        {"order entry, activity probe", Key("A", 0, 0, "U"), Key("A", 10, 0, ""), 0, false},
        {"other order", Key("B", 10, 0, "U"), Key("A", 10, 0, ""), 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CChangeKeyList list;
        list.AddKey(c.entry);
        CChangeKey probe = c.probe;
        EXPECT_EQ(list.FindKey(probe), c.found);
        const CChangeKey &expected = c.copied ? c.entry : c.probe;
        EXPECT_EQ(probe.action, expected.action);
        EXPECT_EQ(probe.asln, expected.asln);
        EXPECT_EQ(probe.acln, expected.acln);
    }
}

TEST(CChangeKeyList, FirstQualifyingEntryDecides)
{
    CChangeKeyList list;
    list.AddKey(Key("A", 10, 5, "U"));
    list.AddKey(Key("A", 10, 2, "D"));
    CChangeKey probe = Key("A", 10, 2, "");
    EXPECT_EQ(list.FindKey(probe), 1);
    EXPECT_EQ(probe.action, CString("")); // the first entry shares the activity line only

    CChangeKeyList copy;
    copy.Copy(list);
    copy.Copy(copy);
    EXPECT_EQ(copy.GetCount(), 2);
}
