#pragma once

// The members of the ERP client's configuration object that the system uses:
//   2 host (property)   13 ProgID of the client's application object (property)
//   50 load a file      51 save to a file      54 edit dialog

#include "platform/afx/CString.h"
#include "platform/com/AutomationDriver.h"

class CErpConfigurationDispatch
{
public:
    enum DispatchId { Host = 2, ApplicationProgId = 13, LoadId = 50, SaveId = 51, EditId = 54 };

    AutomationStatus CreateDispatch(const CString &progId) { return m_driver.CreateDispatch(progId.Str()); }
    bool IsAttached() const { return m_driver.IsAttached(); }

    AutomationStatus GetHost(CString &host);
    AutomationStatus GetApplicationProgId(CString &progId);
    AutomationStatus Load(const CString &path, bool &loaded);
    AutomationStatus Save(const CString &path, bool &saved);
    AutomationStatus Edit(bool &confirmed);

private:
    AutomationStatus TextProperty(int dispId, CString &text);
    AutomationStatus BoolMethod(int dispId, std::vector<AutomationValue> arguments, bool &answer);

    AutomationDriver m_driver;
};
