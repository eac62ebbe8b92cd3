#pragma once

#include "platform/ui/DialogUnits.h"

#include <functional>
#include <vector>

class QFont;
class QWidget;

// Id of static controls that nobody addresses.
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    Static,
    Edit,
    MultiLineEdit,
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,     // drop-down list: a selection only
    ComboBoxEdit, // drop-down combo: the edit part accepts typing
    ListBox,
    ProgressBar,
    DateTimePicker,
    Custom, // made by the factory registered for className
};

// One control of a dialog template; geometry in dialog units of the dialog's font, from
// the top left of its client area.
struct CControlTemplate
{
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    CDlgRect rect;
    const char *text = ""; // UTF-8
    const char *className = nullptr; // ControlKind::Custom only
    bool visible = true;
    bool enabled = true;
    // Combo boxes only: the list keeps its entries in text order, whatever order they
    // are added in (case folded, as the planner reads them).
    bool sorted = false;
};

// A dialog as data: caption, client size and controls, in tab order. Sizes and positions
// are in dialog units (DialogUnits), turned into pixels with the font of the window that
// gets the controls when it is built.
struct CDialogTemplate
{
    int id = 0;
    CDlgSize size;
    const char *caption = ""; // UTF-8
    bool hasCaptionText = true;
    std::vector<CControlTemplate> controls;

    // The client size in pixels for a window with the font.
    QSize PixelSize(const QFont &font) const;
    // Builds the controls as children of parent, placed in parent's dialog units, and
    // connects them to command routing:
    // buttons report BN_CLICKED (the control's command), edits EN_CHANGE and
    // EN_KILLFOCUS, combo boxes CBN_SELCHANGE, CBN_EDITCHANGE, CBN_DROPDOWN, CBN_CLOSEUP
    // (once the list has closed and its pick is taken) and CBN_KILLFOCUS, list
    // boxes LBN_SELCHANGE and LBN_DBLCLK (see CWnd::NotifyParent).
    void CreateControls(QWidget *parent) const;

    using ControlFactory = std::function<QWidget *(QWidget *parent)>;
    static void RegisterCustomControl(const char *className, ControlFactory factory);
};
