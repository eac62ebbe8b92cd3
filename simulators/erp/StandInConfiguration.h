#pragma once

// The ERP client's configuration object ("Vorn.Configuration"):
//   2 Host, 13 ApplicationProgId (properties), 50 Load(path), 51 Save(path),
//   54 Edit() (methods answering TRUE or FALSE).
//
// A configuration file (".vxc") is text, one "key=value" per line, "#"
// starting a comment:
//   host=<name of the ERP host>
//   progid=<ProgID of the client's application object>
// The ProgID must be a plain ProgID (letters, digits, ".", "_", "-"); a file
// naming anything else, or missing the ProgID, does not load.
//
// Edit shows no window: it confirms, unless a test scripted
// "Configuration.Edit" with "return 0". A script "edit host=<name>" (or
// "progid=<ProgID>") plays the planner who changes that value in the dialog
// and confirms it; the change is the loaded configuration's, written by the
// next Save.

#include "platform/com/AutomationMemberTable.h"
#include "platform/com/AutomationObject.h"

class StandInConfiguration : public AutomationObject
{
public:
    StandInConfiguration();

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;

    static bool Load(const std::string &path, std::string &host, std::string &progId);
    static bool Save(const std::string &path, const std::string &host, const std::string &progId);

private:
    // The planner's change of one value ("host=<name>", "progid=<ProgID>") in the dialog.
    void EditValue(const std::string &change);

    AutomationMemberTable m_members;
    bool m_loaded = false;
    std::string m_host;
    std::string m_progId;
};
