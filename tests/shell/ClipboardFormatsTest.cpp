#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CClipboardFormats.h"
#include "shell/CPlandoraApp.h"
#include "shell/ClipboardFormats.h"

#include <gtest/gtest.h>

#include <set>

TEST(ShellRegistrations, TheSevenClipboardFormatsGetOneIdEachOnce)
{
    RegisterClipboardFormats();
    std::set<unsigned> ids;
    for (const char *name : {"LMT 2.1 OBE", "LMT 2.1 OBC", "LMT 2.1 ABE", "LMT 2.1 ABOR", "LMT 2.1 ABO",
                             "LMT 2.1 PABC", "LMT 2.1 PABO"})
        ids.insert(RegisterClipboardFormat(name));
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_EQ(ids.count(0), 0u);
    const unsigned first = RegisterClipboardFormat("LMT 2.1 OBE");
    RegisterClipboardFormats();
    EXPECT_EQ(RegisterClipboardFormat("LMT 2.1 OBE"), first);
    EXPECT_EQ(CClipboardFormats::Instance().GetName(RegisterClipboardFormat("LMT 2.1 PABO")), CString("LMT 2.1 PABO"));
}

TEST(ShellRegistrations, TheDocumentClassIsRegisteredOnceUnderItsIds)
{
    AutomationRegistry &registry = AutomationRegistry::Instance();
    const std::size_t before = registry.ClassIdCount();
    for (int i = 0; i < 2; ++i)
        registry.RegisterClassIds(CPlandoraApp::DocumentProgId, CPlandoraApp::DocumentClassId,
                                  CPlandoraApp::DocumentInterfaceId);
    AutomationRegistry::ClassIds ids;
    ASSERT_TRUE(registry.FindClassIds("Plandora.Document", ids));
    EXPECT_EQ(ids.classId, "{3585D2E5-ABA7-11D3-8BD9-0008C72C2C94}");
    EXPECT_EQ(ids.interfaceId, "{3585D2E7-ABA7-11D3-8BD9-0008C72C2C94}");
    EXPECT_LE(registry.ClassIdCount(), before + 1);
}
