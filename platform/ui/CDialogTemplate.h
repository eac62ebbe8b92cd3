#pragma once

#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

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

// One control of a dialog template; geometry in pixels of the dialog's client area.
struct CControlTemplate
{
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    QRect rect;
    const char *text = ""; // UTF-8
    const char *className = nullptr; // ControlKind::Custom only
    bool visible = true;
    bool enabled = true;
};

// A dialog as data: caption, client size and controls, in tab order.
struct CDialogTemplate
{
    int id = 0;
    QSize size;
    const char *caption = ""; // UTF-8
    bool hasCaptionText = true;
    std::vector<CControlTemplate> controls;

    // Builds the controls as children of parent and connects them to command routing:
    // buttons report BN_CLICKED (the control's command), edits EN_CHANGE and
    // EN_KILLFOCUS, combo boxes CBN_SELCHANGE, CBN_EDITCHANGE and CBN_KILLFOCUS, list
    // boxes LBN_SELCHANGE and LBN_DBLCLK (see CWnd::NotifyParent).
    void CreateControls(QWidget *parent) const;

    using ControlFactory = std::function<QWidget *(QWidget *parent)>;
    static void RegisterCustomControl(const char *className, ControlFactory factory);
};
