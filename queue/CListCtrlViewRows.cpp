// The queue's rows: one row per order or activity, built from the record's fields.
#include "queue/CListCtrlView.h"
#include "platform/afx/UiThreadCheck.h"

#include "model/ValueConversions.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "res/Resource.h"

#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

CString DateText(const COleDateTime &date)
{
    return OleDateTimeToDisplayString(date);
}

CString DurationText(double value)
{
    return DoubleToString(value);
}

QColor SwatchColour(int colorValue)
{
    return QColor(colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
}

// A 64-bit fingerprint over the fields a row shows, each ended with its length so that
// neighbours cannot run into one another. Eight bytes go in per step, and every step is
// a bijection of the running value (an xor of the word, a multiplication by an odd
// constant, an xor-shift), so two records that differ in one field always give two
// fingerprints; records differing in more would need a 64-bit collision. Only ever
// compared with fingerprints of the same run, never stored.
class RecordFingerprint
{
public:
    RecordFingerprint &operator<<(const CString &text)
    {
        Add(text.GetString(), static_cast<std::size_t>(text.GetLength()));
        return *this;
    }
    RecordFingerprint &operator<<(const COleDateTime &date)
    {
        const auto status = static_cast<std::uint64_t>(date.GetStatus());
        const double value = date.GetOleDate();
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof value);
        Mix(status);
        Mix(bits);
        return End(sizeof status + sizeof value);
    }
    template<typename Number>
    RecordFingerprint &operator<<(Number number)
    {
        static_assert(std::is_arithmetic_v<Number> && sizeof(Number) <= sizeof(std::uint64_t));
        std::uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof number);
        Mix(bits);
        return End(sizeof number);
    }
    std::uint64_t Value() const { return m_hash; }

private:
    void Add(const char *bytes, std::size_t size)
    {
        std::size_t done = 0;
        for (; done + sizeof(std::uint64_t) <= size; done += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + done, sizeof word);
            Mix(word);
        }
        if (done < size) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + done, size - done);
            Mix(word);
        }
        End(size);
    }
    void Mix(std::uint64_t word)
    {
        m_hash = (m_hash ^ word) * 0x9E3779B97F4A7C15ULL;
        m_hash ^= m_hash >> 29;
    }
    RecordFingerprint &End(std::size_t size)
    {
        Mix(0xFF00000000000000ULL ^ static_cast<std::uint64_t>(size));
        return *this;
    }
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

void CListCtrlView::SetYesNo(int row, int column, int flag)
{
    if (flag)
        m_list.SetItem(row, column, AfxLoadString(IDS_YES), ImageCheck);
    else
        m_list.SetItem(row, column, AfxLoadString(IDS_NO), ImageBlank);
}

int CListCtrlView::InsertRowStart(int index, const CString &orderNumber, int activityLine)
{
    EnsureList();
    if (index == -1)
        index = m_list.GetItemCount();
    const int image = MakeColorImage(orderNumber, activityLine);
    const int row = m_list.InsertItem(index, CString());
    if (row < 0)
        return -1;
    SetRowStartCells(row, image);
    return row;
}

void CListCtrlView::SetRowStartCells(int row, int image)
{
    SetRowStartCells(row, image, ToQString(ColorLabel()), ToQString(CString()));
}

void CListCtrlView::SetRowStartCells(int row, int image, const QString &label, const QString &noText)
{
    CListCtrlModel *model = m_list.GetModel();
    if (!model || !model->SetCellText(row, 0, label))
        return;
    model->SetCellImage(row, 0, image);
    model->SetRowSwatch(row, SwatchColour(m_lastColor));
    model->SetCellText(row, 1, noText);
    model->SetCellImage(row, 1, -1);
}

int CListCtrlView::GetFirstSelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

int CListCtrlView::GetSelectedCount() const
{
    return m_list.GetSelectedCount();
}

CString CListCtrlView::GetItemText(int row, int column) const
{
    return m_list.GetItemText(row, column);
}

void CListCtrlView::DeleteRow(int row)
{
    m_list.DeleteItem(row);
}

void CListCtrlView::SelectRow(int row)
{
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::optional<int> CListCtrlView::FindRowByKey(const CString &orderNumber, int activityLine) const
{
    const CListCtrlModel *model = m_list.GetModel();
    const std::vector<int> keyColumns = activityLine == 0 ? std::vector<int>{2} : std::vector<int>{2, 3};
    if (!model || model->GetKeyColumns() != keyColumns)
        return std::nullopt;
    std::vector<QString> key{ToQString(orderNumber)};
    if (activityLine != 0)
        key.push_back(ToQString(IntToString(activityLine)));
    return model->FindRowByKey(key);
}

int CListCtrlView::RowAtScreenPoint(const QPoint &screenPoint) const
{
    const QWidget *list = m_list.GetWidget();
    // The list's rows lie in its viewport; the hit test takes points of the list window.
    return list ? m_list.HitTest(list->mapFromGlobal(screenPoint)) : -1;
}

void CListCtrlView::MarkDropRow(int row)
{
    if (row == m_chartDropRow)
        return;
    if (m_chartDropRow >= 0 && m_chartDropRow < m_list.GetItemCount()) {
        m_list.SetItemState(m_chartDropRow, 0, LVIS_DROPHILITED);
        m_list.RedrawRow(m_chartDropRow);
    }
    m_chartDropRow = row >= 0 && row < m_list.GetItemCount() ? row : -1;
    if (m_chartDropRow >= 0) {
        m_list.SetItemState(m_chartDropRow, LVIS_DROPHILITED, LVIS_DROPHILITED);
        m_list.RedrawRow(m_chartDropRow);
    }
    m_list.UpdateWindow();
}

QWidget *CListCtrlView::GetListWidget() const
{
    return m_list.GetWidget();
}

void CListCtrlView::TakeKeyboardFocus()
{
    m_list.SetFocus();
}

void CListCtrlView::SetRedraw(bool redraw)
{
    m_list.SetRedraw(redraw);
}

CListCtrlView::KeptSelection::KeptSelection(CListCtrlView &view)
    : m_list(view.m_list), m_activities(view.m_activityColumns)
{
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        m_keys.push_back(RowKey(row));
}

CListCtrlView::KeptSelection::~KeptSelection()
{
    std::vector<int> rows;
    for (const std::vector<CString> &key : m_keys) {
        const int row = m_list.FindItemByKey(key);
        if (row >= 0)
            rows.push_back(row);
    }
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            m_list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    for (int row : rows)
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::vector<CString> CListCtrlView::KeptSelection::RowKey(int row) const
{
    if (m_activities)
        return {m_list.GetItemText(row, 2), m_list.GetItemText(row, 3)};
    return {m_list.GetItemText(row, 2)};
}

int CListCtrlView::InsertOrderRow(int index, const CServiceOrder &order)
{
    const int row = InsertOrderRowCells(index, order);
    if (row >= 0)
        SetInsertedRowWidths(false);
    return row;
}

int CListCtrlView::InsertActivityRow(int index, const CServiceActivity &activity)
{
    const int row = InsertActivityRowCells(index, activity);
    if (row >= 0)
        SetInsertedRowWidths(true);
    return row;
}

int CListCtrlView::InsertOrderRowCells(int index, const CServiceOrder &order)
{
    AssertUiThread("queue");
    const int row = InsertRowStart(index, order.orno, 0);
    if (row < 0)
        return -1;
    SetOrderCells(row, order);
    return row;
}

int CListCtrlView::InsertActivityRowCells(int index, const CServiceActivity &activity)
{
    AssertUiThread("queue");
    const int row = InsertRowStart(index, activity.orno, activity.acln);
    if (row < 0)
        return -1;
    SetActivityCells(row, activity);
    return row;
}

void CListCtrlView::SetInsertedRowWidths(bool activities)
{
    if (activities) {
        m_list.SetColumnWidth(25, 115);
        return;
    }
    m_list.SetColumnWidth(21, 105);
    m_list.SetColumnWidth(22, 105);
}

void CListCtrlView::SetOrderCells(int row, const CServiceOrder &order)
{
    const CString texts[] = {
            order.orno,                          // 2
            order.ccfg,                          // 3
            order.configurationDescription,      // 4
            order.preferredEngineer,             // 5
            order.nama,                          // 6 location
            order.namc,                          // 7 street
            order.hono,                          // 8
            order.name,                          // 9 city
            order.pstc,                          // 10
            order.project,                       // 11
            DateText(order.ordt),                // 12
            OrderStatusToName(order.osta),       // 13
            order.cwoc,                          // 14
            order.csar,                          // 15
            order.emno,                          // 16
    };
    int column = 2;
    for (const CString &text : texts)
        m_list.SetItemText(row, column++, text);
    SetYesNo(row, 17, order.blyn);
    SetYesNo(row, 18, order.ityn);
    m_list.SetItemText(row, 19, order.crit);
    SetYesNo(row, 20, order.emer);
    m_list.SetItemText(row, 21, DurationText(order.ordu));
    m_list.SetItemText(row, 22, DurationText(order.tvdu));
    m_list.SetItemText(row, 23, DateText(order.pstm));
    m_list.SetItemText(row, 24, DateText(order.pftm));
    m_list.SetItemText(row, 25, DateText(order.estm));
    m_list.SetItemText(row, 26, DateText(order.lftm));
    SetYesNo(row, 27, order.otim);
    SetYesNo(row, 28, order.appo);
    SetYesNo(row, 29, order.rsrp);
    m_list.SetItemText(row, 30, DateText(order.ract));
    m_list.SetItemText(row, 31, DateText(order.tstm));
    m_list.SetItemText(row, 32, DateText(order.astm));
    m_list.SetItemText(row, 33, DateText(order.aftm));
    m_list.SetItemText(row, 34, order.csco);
    m_list.SetItemText(row, 35, order.csqu);
    m_list.SetItemText(row, 36, order.stbp);
    m_list.SetItemText(row, 37, order.stna);
    m_list.SetItemData(row, static_cast<std::uintptr_t>(RowFingerprint(order)));
}

void CListCtrlView::SetActivityCells(int row, const CServiceActivity &activity)
{
    const CString texts[] = {
            activity.orno,                          // 2
            IntToString(activity.acln),             // 3
            activity.dsca,                          // 4
            OrderStatusToName(activity.asta),       // 5
            activity.crac,                          // 6
            activity.cstp,                          // 7
            activity.cagr,                          // 8
            activity.ccfg,                          // 9
            activity.configurationDescription,      // 10
            activity.crob,                          // 11
            activity.objectDescription,             // 12
            IntToString(activity.oseq),             // 13
            activity.preferredEngineer,             // 14
            activity.ccll,                          // 15
            activity.crtc,                          // 16
            IntToString(activity.prpr),             // 17
            IntToString(activity.cupr),             // 18
            IntToString(activity.obpr),             // 19
            activity.cprl,                          // 20
            activity.cstn,                          // 21
            activity.skla,                          // 22
            activity.sklb,                          // 23
            activity.sklc,                          // 24
            DurationText(activity.acdu),            // 25
    };
    int column = 2;
    for (const CString &text : texts)
        m_list.SetItemText(row, column++, text);
    SetYesNo(row, 26, activity.appo);
    // The activity's own times, not those of the assignment line it was loaded with.
    m_list.SetItemText(row, 27, DateText(activity.activityPstm));
    m_list.SetItemText(row, 28, DateText(activity.activityPftm));
    m_list.SetItemText(row, 29, DateText(activity.estm));
    m_list.SetItemText(row, 30, DateText(activity.lftm));
    m_list.SetItemText(row, 31, DateText(activity.activityAstm));
    m_list.SetItemText(row, 32, DateText(activity.activityAftm));
    m_list.SetItemText(row, 33, activity.shownAddress.nama);
    m_list.SetItemText(row, 34, activity.stna);
    m_list.SetItemText(row, 35, activity.shownAddress.namc);
    m_list.SetItemText(row, 36, activity.shownAddress.hono);
    m_list.SetItemText(row, 37, activity.shownAddress.name);
    m_list.SetItemText(row, 38, activity.shownAddress.pstc);
    m_list.SetItemData(row, static_cast<std::uintptr_t>(RowFingerprint(activity)));
}

std::uint64_t CListCtrlView::RowFingerprint(const CServiceOrder &order)
{
    RecordFingerprint print;
    print << order.orno << order.ccfg << order.configurationDescription << order.preferredEngineer << order.nama
          << order.namc << order.hono << order.name << order.pstc << order.project << order.ordt << order.osta
          << order.cwoc << order.csar << order.emno << order.blyn << order.ityn << order.crit << order.emer
          << order.ordu << order.tvdu << order.pstm << order.pftm << order.estm << order.lftm << order.otim
          << order.appo << order.rsrp << order.ract << order.tstm << order.astm << order.aftm << order.csco
          << order.csqu << order.stbp << order.stna;
    return print.Value();
}

std::uint64_t CListCtrlView::RowFingerprint(const CServiceActivity &activity)
{
    RecordFingerprint print;
    print << activity.orno << activity.acln << activity.dsca << activity.asta << activity.crac << activity.cstp
          << activity.cagr << activity.ccfg << activity.configurationDescription << activity.crob
          << activity.objectDescription << activity.oseq << activity.preferredEngineer << activity.ccll
          << activity.crtc << activity.prpr << activity.cupr << activity.obpr << activity.cprl << activity.cstn
          << activity.skla << activity.sklb << activity.sklc << activity.acdu << activity.appo
          << activity.activityPstm << activity.activityPftm << activity.estm << activity.lftm
          << activity.activityAstm << activity.activityAftm << activity.shownAddress.nama << activity.stna
          << activity.shownAddress.namc << activity.shownAddress.hono << activity.shownAddress.name
          << activity.shownAddress.pstc;
    return print.Value();
}
