#pragma once

// One use of the ERP client's configuration object ("Vorn.Configuration"):
// load a configuration file (".vxc"), read the ProgID of the client's
// application object and the ERP host it names, let the planner edit it in
// the client's dialog and save it.
//
// A configuration file names a ProgID, never a program: the ProgID only
// selects a class of the program's own registry. A ProgID that is not
// well-formed is not handed out.
//
// Failures are not reported: without an object, or when the object fails,
// every operation answers FALSE or an empty text.

#include "platform/afx/CString.h"

#include <memory>

class CErpConfigurationDispatch;

class CErpConfiguration
{
public:
    CErpConfiguration();
    virtual ~CErpConfiguration();
    CErpConfiguration(const CErpConfiguration &) = delete;
    CErpConfiguration &operator=(const CErpConfiguration &) = delete;

    int OpenConfigFile(const CString &path);
    int ShowConfigDialog();
    int SaveConfigFile(const CString &path);
    CString GetServerProgId();
    CString GetHostName();

private:
    std::unique_ptr<CErpConfigurationDispatch> m_configuration;
};
