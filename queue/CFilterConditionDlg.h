#pragma once

#include "model/CFilter.h"
#include "model/CFilterConditionList.h"
#include "model/ViewMode.h"
#include "platform/grid/CMSFlexGrid.h"
#include "platform/grid/CMSFlexGridEvents.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "queue/filters/ConditionRows.h"

#include <QRect>

#include <vector>

class CPlandoraDoc;

// "Filter Condition": the name of a saved filter and its conditions in a grid of rows
// Attribute, Condition and Value, edited with lists, an edit and two pickers laid over the
// current cell. OK checks every row and saves the filter and its conditions; Apply does the
// same and asks the caller to apply the filter afterwards. The dialog closes only when
// everything is saved.
//
// Date values are written in one fixed form ("%Y/%m/%d %H:%M:%S"), so planners of different
// languages who share a settings code read each other's filters alike.
class CFilterConditionDlg : public CDialog, public CMSFlexGridEvents
{
public:
    static constexpr int ModeNew = 1;
    static constexpr int ModeEdit = 2;
    static constexpr int GridRows = 16; // the header row and 15 condition rows
    static constexpr int MaxNameLength = 30;

    // viewMode: the frame's view mode, which gives the filter view (orders in modes 0 and
    // 1, activities in 2, 3 and 6; any other mode is treated as orders).
    CFilterConditionDlg(CWnd *parent, CPlandoraDoc *document, ViewMode viewMode);

    // Set by the caller before the dialog runs: the filter (key -1 and the placeholder name
    // for a new one, a copy of the document's filter otherwise) and the mode.
    CFilter m_filter;
    int m_mode = ModeNew;
    int m_filterView = 1;
    // 1 once Apply was pressed; the caller reads it after the dialog closed.
    int m_apply = 0;
    // The stored conditions (edit mode) and, after OK, the conditions read from the grid.
    CFilterConditionList m_conditions;

    // The key of the filter this dialog saved whole (name and conditions), 0 when it saved
    // nothing: the only filter its caller may apply.
    int GetSavedKey() const { return m_savedKey; }

    static CString NewFilterName();

    // The texts of the condition rows 1 to 15.
    std::vector<CConditionRow> GetGridRows() const;
    // Writes a row's three cells (tests and the loading of stored conditions).
    void SetGridRow(int row, const CConditionRow &texts);
    // Where an editor goes over a grid cell, in the dialog's client coordinates.
    QRect GetCellRect(int row, int col) const;
    // The pickers' value as a condition stores it.
    CString PickedDateText() const;

    CEdit m_nameEdit;
    CMSFlexGrid m_grid;
    CComboBox m_attributeList;
    CComboBox m_conditionList;
    CEdit m_valueEdit;
    CDateTimeCtrl m_datePicker;
    CDateTimeCtrl m_timePicker;

    // Grid events.
    void OnEnterCell() override;
    void OnLeaveCell() override;
    void OnScroll() override;

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnNotify(int id, int code) override;
    void OnDestroy() override;

private:
    void LayoutGrid();
    void FillAttributeList();
    void FillConditionList(int type);
    void LoadFilterRows();
    void OnRemove();
    void OnApply();
    void OnAttributeKillFocus();
    void OnConditionChanged();
    void OnValueKillFocus();
    void OnPickerChanged();
    void HideEditors(bool pickersToo);
    // The value type of a row's attribute (found by its caption), -1 without one.
    int RowAttributeType(int row) const;
    CString CellText(int row, int col) const;
    void ShowAttributeEditor(int row);
    void ShowConditionEditor(int row);
    void ShowValueEditor(int row);
    void PlaceOver(CWnd &editor, const QRect &cell, int dropDownRows = 1);
    // Writes the editor's text into the current cell while it is still the cell edited.
    void CommitOpenEditor();
    void MoveToCell(int row, int col);
    // The saving steps of OK, each answering false when the dialog stays open.
    bool StoreName(const CString &name);
    enum class NameCheck { Free, Taken, NotRead };
    // Whether another filter of the code and view carries the name; NotRead when the
    // stored filters could not be read, so nothing is known about the name.
    NameCheck CheckNameAgainstOthers(const CString &name);
    bool StoreConditions();

    CPlandoraDoc *m_document;
    ViewMode m_viewMode;
    int m_valueType = -1;
    int m_gridLeft = 0;
    int m_gridTop = 0;
    int m_width3500 = 0;
    int m_height700 = 0;
    // The key of the filter this dialog inserted itself (0 none): later OKs rename it.
    int m_insertedKey = 0;
    int m_savedKey = 0;
    bool m_loading = false;
};
