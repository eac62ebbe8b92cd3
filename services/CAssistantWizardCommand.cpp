#include "services/CAssistantWizardCommand.h"

#include "platform/ui/CResources.h"
#include "res/Resource.h"

CString CAssistantWizardCommand::WizardCode(int kind)
{
    switch (kind) {
    case 1:
        return "FBEA";
    case 2:
        return "FBEH";
    case 3:
        return "FBOA";
    case 4:
        return "FBOH";
    case 5:
        return "GLOBALH";
    case 6:
        return "GLOBALA";
    default:
        return CString();
    }
}

CString CAssistantWizardCommand::ProgramPath(const CString &zefpath)
{
    CString path = zefpath;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '/')
        path += '/';
    CString name = AfxLoadString(IDS_ZEF_WIZARD_PROGRAM);
    if (name.IsEmpty())
        name = "ZEFWizard.exe";
    return path + name;
}

CAssistantWizardCommand::CAssistantWizardCommand(int kind, const CString &zefEngineMachine)
{
    const CString code = WizardCode(kind);
    if (!code.IsEmpty())
        m_arguments.push_back("/SCHTYPE:" + code.Str());
    if (!zefEngineMachine.IsEmpty())
        m_arguments.push_back("/SERVERNAME:" + zefEngineMachine.Str());
}

CString CAssistantWizardCommand::GetArgumentText() const
{
    std::string text;
    for (const std::string &argument : m_arguments)
        text += " " + argument;
    return CString(text);
}
