#pragma once

#include "platform/ui/CWnd.h"

// Alignment of a control bar in its frame.
inline constexpr unsigned CBRS_ALIGN_TOP = 0x1000;
inline constexpr unsigned CBRS_ALIGN_BOTTOM = 0x2000;
// Id the frame gives a dialog bar.
inline constexpr int AFX_IDW_DIALOGBAR = 0xE805;

// A bar built from a dialog template: the template's controls on a strip as wide and high
// as the template. Commands and notifications of its controls go to the bar's own maps
// first; what the bar does not handle goes on to its frame (the top-level window).
class CDialogBar : public CWnd
{
public:
    // False when the template is missing, the bar exists already or OnInitDialog fails
    // (the bar is then destroyed again).
    bool Create(CWnd *parent, int templateId, unsigned style, int id);
    int GetTemplateId() const { return m_templateId; }

    bool OnCommand(int id) override;
    bool OnNotify(int id, int code) override;

protected:
    // After the controls exist: the default moves the members to the controls
    // (UpdateData(false)) and answers true.
    virtual bool OnInitDialog();

private:
    CWnd *Frame() const;

    int m_templateId = 0;
};
