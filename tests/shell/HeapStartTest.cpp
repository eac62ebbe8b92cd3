// The program lays its heap on huge pages by starting itself once more with the C library's
// setting for it; the programs it starts get the environment its caller gave.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TEST_OWN_ALLOCATOR 1
#endif

struct HeapCase
{
    const char *name;
    std::optional<std::string> callers; // the caller's GLIBC_TUNABLES; none when unset
    std::optional<std::string> started; // what the program runs with
};

// The value of one variable in a list of "NAME=value" entries.
std::optional<std::string> ValueIn(const std::vector<std::string> &entries, const std::string &name)
{
    for (const std::string &entry : entries) {
        if (entry.rfind(name + "=", 0) == 0)
            return entry.substr(name.size() + 1);
    }
    return std::nullopt;
}

std::vector<std::string> Entries(const std::string &path, char separator)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> entries;
    for (std::string entry; std::getline(file, entry, separator);)
        entries.push_back(entry);
    return entries;
}

class HeapStart : public ::testing::TestWithParam<HeapCase>
{
};

TEST_P(HeapStart, TheProgramRunsWithHugePagesAndItsChildrenWithTheCallersEnvironment)
{
    const HeapCase &c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string dir = folder.path().toStdString();
    // The script's command sees the program as its parent; the login dialog is cancelled.
    std::ofstream(dir + "/script") << "run \"cat /proc/$PPID/environ > started-with; env > child-env\"\n"
                                      "dialog 178: press 2\n";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("GLIBC_TUNABLES");
    environment.remove("PLANDORA_CALLERS_GLIBC_TUNABLES");
    if (c.callers)
        environment.insert("GLIBC_TUNABLES", QString::fromStdString(*c.callers));
    environment.insert("PLANDORA_UI_SCRIPT", QString::fromStdString(dir + "/script"));
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(PLANDORA_PATH, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 1) << "cancelled at the login dialog";

    // The environment the program was started with, as it lies in its memory: the C library
    // ends each tunable's value in place as it reads them, so they are looked for one by one.
    std::ifstream startedFile(dir + "/started-with", std::ios::binary);
    const std::string started((std::istreambuf_iterator<char>(startedFile)), std::istreambuf_iterator<char>());
    const std::vector<std::string> child = Entries(dir + "/child-env", '\n');
    ASSERT_FALSE(started.empty()) << "the script's command did not run";
    ASSERT_FALSE(child.empty());
#ifdef TEST_OWN_ALLOCATOR
    // The sanitizer's allocator takes no such setting: the program is not started again.
    const std::string expected = c.callers.value_or("");
#else
    const std::string expected = c.started.value_or("");
#endif
    std::istringstream tunables(expected);
    for (std::string tunable; std::getline(tunables, tunable, ':');)
        EXPECT_NE(started.find(tunable), std::string::npos) << tunable << " is not in the program's environment";
    if (expected.find("glibc.malloc.hugetlb=1") == std::string::npos) {
        EXPECT_EQ(started.find("glibc.malloc.hugetlb=1"), std::string::npos);
    }
    EXPECT_EQ(ValueIn(child, "GLIBC_TUNABLES"), c.callers);
    EXPECT_EQ(ValueIn(child, "PLANDORA_CALLERS_GLIBC_TUNABLES"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, HeapStart,
    ::testing::Values(HeapCase{"Unset", std::nullopt, "glibc.malloc.hugetlb=1"},
                      HeapCase{"OtherTunable", "glibc.malloc.check=0", "glibc.malloc.check=0:glibc.malloc.hugetlb=1"},
                      HeapCase{"OwnChoice", "glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
                      HeapCase{"Empty", "", "glibc.malloc.hugetlb=1"}),
    [](const ::testing::TestParamInfo<HeapCase> &info) { return std::string(info.param.name); });

} // namespace
