// The main() of the test programs. A program picks what its tests need with the MAIN options
// of plandora_test (cmake/Plandora.cmake), which arrive here as macros:
//   PLANDORA_TEST_QT            a QApplication (offscreen unless QT_QPA_PLATFORM says otherwise,
//                               since the test list is read by running the program right
//                               after it is built, where no display may be)
//   PLANDORA_TEST_RESOURCES     the program's resources registered
//   PLANDORA_TEST_STRING_TABLE  the string table alone registered
//   PLANDORA_TEST_LIST_CONTROL  the list control's window class registered
//   PLANDORA_TEST_STANDINS      a private runtime folder for the stand-ins the tests start,
//                               which end soon after the run's last connection closes
//   PLANDORA_TEST_ASSISTANT     wizards open no window and follow a scenario file in that folder
#if defined(PLANDORA_TEST_RESOURCES) || defined(PLANDORA_TEST_STRING_TABLE)
#include "res/Resources.h"
#endif
#ifdef PLANDORA_TEST_LIST_CONTROL
#include "platform/ui/CListCtrl.h"
#endif

#ifdef PLANDORA_TEST_QT
#include <QApplication>
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

#ifdef PLANDORA_TEST_STANDINS
// The folder the stand-ins of this run listen in, named after the program, so servers of
// parallel runs never meet; removed with everything in it when the run ends.
class RuntimeFolder
{
public:
    explicit RuntimeFolder(const char *program)
    {
        std::string name = "/tmp/" + std::filesystem::path(program).filename().string() + "-XXXXXX";
        if (::mkdtemp(name.data()))
            m_path = name;
    }
    ~RuntimeFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

    const std::string &Path() const { return m_path; }

private:
    std::string m_path;
};
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef PLANDORA_TEST_STANDINS
    const RuntimeFolder folder(argv[0]);
    if (folder.Path().empty())
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder.Path().c_str(), 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
#endif
#ifdef PLANDORA_TEST_ASSISTANT
    ::setenv("PLANDORA_ASSISTANT_HEADLESS", "1", 1);
    ::setenv("PLANDORA_ASSISTANT_SCENARIO", (folder.Path() + "/assistant-scenario").c_str(), 1);
#endif
#ifdef PLANDORA_TEST_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
#ifdef PLANDORA_TEST_RESOURCES
    RegisterResources();
#elif defined(PLANDORA_TEST_STRING_TABLE)
    RegisterStringTable();
#endif
#ifdef PLANDORA_TEST_LIST_CONTROL
    CListCtrl::RegisterControlClass();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
