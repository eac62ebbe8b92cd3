#pragma once

#include "platform/afx/CString.h"

class CPlandoraDoc;

// The login values that the login dialog shows and takes back.
struct DocumentLoginValues
{
    CString login;
    CString password;
    CString dataSource;
    CString database;
    CString platform;   // "0" Oracle, "1" Microsoft SQL Server
    CString serverName; // server name, or the global database name under Oracle
};

// What a child instance (a further view) was started with.
struct ChildStartValues
{
    CString login;
    CString password;
    CString dataSource;
    CString database;
    CString serverName;
    CString settingsCode;
    int viewCode = 0;
    CString configurationPath;
};

// What the document's start-up needs of the application around it: whether it runs as a
// child instance and with what, and the three start-up dialogs. The application shell
// implements it with its real dialogs; tests script it.
class IDocumentStartupUi
{
public:
    virtual ~IDocumentStartupUi() = default;

    // A child instance fills values from its command line and answers true; the main
    // instance answers false.
    virtual bool GetChildStartValues(ChildStartValues &values) = 0;

    // The login dialog, filled with values (attempt 0, 1 or 2; on a retry the password
    // holds what was typed before). IDOK takes the edited values back in values.
    virtual int RunLoginDialog(DocumentLoginValues &values, int attempt) = 0;

    // The settings-code dialog in its start-up mode for document. IDOK leaves the chosen
    // code in the code field of the document's current settings; anything else cancels.
    virtual int RunSettingsCodeDialog(CPlandoraDoc &document) = 0;

    // An open-file dialog for an ERP configuration file with the given filter text
    // ("Description(*.ext)|*.ext|"). IDOK with the chosen path in path.
    virtual int RunConfigurationFileDialog(const CString &filter, CString &path) = 0;
};
