#include "BoardPicture.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"

#include <QColor>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

std::string Trim(const CString &text)
{
    CString copy = text;
    return copy.Trim().Str();
}

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%06X", value);
    return text;
}

// "name=value" pairs of one record, in the order given.
class Fields
{
public:
    using Pairs = std::vector<BoardPicture::Line::Field>;

    Fields &operator()(const char *name, const CString &value)
    {
        Add(name, Trim(value), true);
        m_pairs.back().described = Described(name);
        return *this;
    }
    Fields &operator()(const char *name, int value) { return Add(name, std::to_string(value)); }
    // A flag is yes for any value but 0 (the database may hold 1 or -1, the ERP's text 1).
    Fields &operator()(const char *name, unsigned char value) { return Add(name, value ? "yes" : "no"); }
    Fields &operator()(const char *name, double value)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%.4f", value);
        return Add(name, text, false, true);
    }
    Fields &operator()(const char *name, const COleDateTime &value)
    {
        // No date: NULL in the database, 0 in the ERP's text, or a record's date left at 0
        // (the program reads 0 as not set).
        const bool set = value.IsValid() && value.GetOleDate() != 0.0;
        return Add(name, set ? value.Format("%Y-%m-%d %H:%M:%S").Str() : std::string("none"));
    }
    Fields &operator()(const char *name, const CAddressBlock &value)
    {
        const std::string text =
            Trim(value.nama) + "/" + Trim(value.namc) + "/" + Trim(value.hono) + "/" + Trim(value.name) + "/" + Trim(value.pstc);
        Add(name, text == "////" ? std::string() : text, true);
        m_pairs.back().described = true;
        return *this;
    }
    Pairs Take() { return std::move(m_pairs); }

private:
    // Descriptions, names, addresses and the references that lead to them: what the
    // readers join in, as opposed to the codes and keys a record is planned by.
    static bool Described(const char *name)
    {
        static const std::set<std::string> described = {
            "cfgd", "objd", "pref",  "teca", "tecb", "tecr", "objeng", "stna", "lcad", "nama", "namc", "hono",
            "name", "pstc", "project", "csco", "csqu", "stbp", "cadr", "cdel", "dsca", "ocfg"};
        return described.count(name) > 0;
    }
    Fields &Add(const char *name, const std::string &value, bool text = false, bool decimal = false)
    {
        BoardPicture::Line::Field field;
        field.name = name;
        field.value = value;
        field.text = text;
        field.decimal = decimal;
        m_pairs.push_back(std::move(field));
        return *this;
    }
    Pairs m_pairs;
};

Fields::Pairs OrderFields(const CServiceOrder &o)
{
    return Fields()("ccfg", o.ccfg)("cfgd", o.configurationDescription)("pref", o.preferredEngineer)(
               "project", o.project)("ordt", o.ordt)("osta", o.osta)("cwoc", o.cwoc)("csar", o.csar)("emno", o.emno)(
               "blyn", o.blyn)("emer", o.emer)("ityn", o.ityn)("ordu", o.ordu)("tvdu", o.tvdu)("pstm", o.pstm)(
               "pftm", o.pftm)("estm", o.estm)("lftm", o.lftm)("otim", o.otim)("appo", o.appo)("rsrp", o.rsrp)(
               "ract", o.ract)("tstm", o.tstm)("astm", o.astm)("aftm", o.aftm)("csco", o.csco)("csqu", o.csqu)(
               "stbp", o.stbp)("stna", o.stna)("lcad", o.lcad)("nama", o.nama)("namc", o.namc)("hono", o.hono)(
               "name", o.name)("pstc", o.pstc)("crit", o.crit)("teca", o.tecaName)("tecb", o.tecbName)(
               "tecr", o.tecrName)("objeng", o.objectEngineerName)
        .Take();
}

Fields::Pairs ActivityFields(const CServiceActivity &a)
{
    return Fields()("asta", a.asta)("dsca", a.dsca)("crac", a.crac)("cstp", a.cstp)("cagr", a.cagr)("ccfg", a.ccfg)(
               "cfgd", a.configurationDescription)("crob", a.crob)("objd", a.objectDescription)("oseq", a.oseq)(
               "pref", a.preferredEngineer)("ocfg", a.orderConfiguration)("teca", a.tecaName)("tecb", a.tecbName)(
               "tecr", a.tecrName)("objeng", a.objectEngineerName)("ccll", a.ccll)("crtc", a.crtc)("prpr", a.prpr)(
               "cupr", a.cupr)("obpr", a.obpr)("cprl", a.cprl)("cstn", a.cstn)("skla", a.skla)("sklb", a.sklb)(
               "sklc", a.sklc)("acdu", a.acdu)("appo", a.appo)("pstm", a.pstm)("pftm", a.pftm)("estm", a.estm)(
               "lftm", a.lftm)("astm", a.astm)("aftm", a.aftm)("blyn", a.blyn)("emer", a.emer)("lcad", a.lcad)(
               "stna", a.stna)("cadr", a.cadr)("cdel", a.cdel)("shown", a.shownAddress)("objaddr", a.objectAddress)(
               "cfgaddr", a.configurationAddress)("locaddr", a.locationAddress)("emno", a.emno)("dltm", a.dltm)(
               "actm", a.actm)("rjtm", a.rjtm)("jctm", a.jctm)("ltct", a.ltct)("apstm", a.activityPstm)(
               "apftm", a.activityPftm)("aastm", a.activityAstm)("aaftm", a.activityAftm)
        .Take();
}

Fields::Pairs PlanFields(const CSpcPlan &p)
{
    return Fields()("dsca", p.dsca)("cagr", p.cagr)("cstp", p.cstp)("cwoc", p.cwoc)("crob", p.crob)("oseq", p.oseq)(
               "esct", p.esct)("lfct", p.lfct)("psct", p.psct)("pfct", p.pfct)("adur", p.adur)("trtm", p.trtm)(
               "skla", p.skla)("sklb", p.sklb)("sklc", p.sklc)("orno", p.orno)("acln", p.acln)("stat", p.stat)(
               "appo", p.appo)("asta", p.activityStatus)
        .Take();
}

BoardPicture::Line ListLine(const std::string &item, const std::string &record, const std::string &head,
                            Fields::Pairs fields)
{
    BoardPicture::Line line(item, "");
    line.record = record;
    line.head = head;
    line.fields = std::move(fields);
    line.text = BoardPicture::ListText(line, {});
    return line;
}

void AddOrders(const char *name, const CServiceOrderList &orders, std::vector<BoardPicture::Line> &lines)
{
    for (POSITION pos = orders.GetHeadPosition(); pos;) {
        const CServiceOrder &order = orders.GetNext(pos);
        lines.push_back(
            ListLine(Trim(order.orno), Trim(order.orno), std::string(name) + " " + Trim(order.orno), OrderFields(order)));
    }
}

void AddActivities(const char *name, const CServiceActivityList &activities, std::vector<BoardPicture::Line> &lines)
{
    for (POSITION pos = activities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = activities.GetNext(pos);
        const std::string record =
            Trim(activity.orno) + "/" + std::to_string(activity.acln) + "/" + std::to_string(activity.asln);
        lines.push_back(ListLine(Trim(activity.orno), record, std::string(name) + " " + record, ActivityFields(activity)));
    }
}

void AddPlans(const CSpcPlanList &plans, std::vector<BoardPicture::Line> &lines)
{
    for (POSITION pos = plans.GetHeadPosition(); pos;) {
        const CSpcPlan &plan = plans.GetNext(pos);
        const std::string key = BoardPicture::PlanKey(Trim(plan.ccfg), Trim(plan.crac), plan.aseq);
        lines.push_back(ListLine(key, key, "planned " + Trim(plan.ccfg) + "/" + Trim(plan.crac) + "/" + std::to_string(plan.aseq),
                                 PlanFields(plan)));
    }
}

void AddEngineers(const CServiceEmployeeList &engineers, std::vector<BoardPicture::Line> &lines)
{
    for (POSITION pos = engineers.GetHeadPosition(); pos;) {
        const CServiceEmployee &e = engineers.GetNext(pos);
        lines.push_back({"", "engineer " + Trim(e.emno) + ": " + Trim(e.dsca) + " " + Trim(e.cwoc) + " " + Trim(e.csar)
                                 + " " + Trim(e.ccal)});
    }
}

std::string RowKey(const GanttRow &row)
{
    return row.user[0].trimmed().toStdString() + " " + row.name.trimmed().toStdString();
}

std::string RowText(const GanttRow &row)
{
    std::string text = row.name.trimmed().toStdString();
    for (const QString &user : row.user)
        text += " | " + user.trimmed().toStdString();
    return text + " | colour " + Hex(row.rowColor) + "/" + Hex(row.fontColor) + (row.bold ? " bold" : "")
         + BoardPicture::LayoutPart + "height " + std::to_string(row.lineHeight) + " font "
         + std::to_string(row.fontSize);
}

std::string Lane(int height, int offset)
{
    return std::to_string(height) + "/" + std::to_string(offset);
}

std::string StyleText(const GanttStyle &style)
{
    return "style '" + style.label.trimmed().toStdString() + "' colour " + Hex(style.color) + " pattern "
         + std::to_string(style.pattern) + " type " + std::to_string(style.barType) + (style.bold ? " bold" : "")
         + (style.italic ? " italic" : "") + " symbols " + std::to_string(style.startSymbol.shape) + ":"
         + Hex(style.startSymbol.color) + " " + std::to_string(style.endSymbol.shape) + ":"
         + Hex(style.endSymbol.color) + BoardPicture::LayoutPart + "lane " + Lane(style.height, style.offset)
         + " symbols " + Lane(style.startSymbol.height, style.startSymbol.offset) + " "
         + Lane(style.endSymbol.height, style.endSymbol.offset);
}

// Whether the chart's key index finds the bar by its user texts, and lists no bar under
// those keys that carries other texts.
bool IndexFinds(CGanttChart &chart, int bar, const std::map<std::string, std::set<int>> &byOrder)
{
    CServiceOrder order;
    order.orno = chart.GetBlockUser1(bar);
    chart.FindBarByOrder(order);
    const std::set<int> indexed(chart.m_twinBars.begin(), chart.m_twinBars.end());
    const auto shown = byOrder.find(Trim(order.orno));
    return shown != byOrder.end() && indexed == shown->second;
}

void AddBars(CPlandoraView &view, BoardPicture &picture)
{
    CGanttChart &chart = view.m_chart;
    const GanttModel &model = chart.GetControl()->model();
    std::map<std::string, std::set<int>> byOrder;
    for (int bar = 0; bar < model.barCount(); ++bar)
        byOrder[Trim(chart.GetBlockUser1(bar))].insert(bar);
    for (int bar = 0; bar < model.barCount(); ++bar) {
        const GanttBar &data = model.bar(bar);
        const std::string rowKey = model.isRow(data.row) ? RowKey(model.row(data.row)) : "no row " + std::to_string(data.row);
        BoardPicture::Line line;
        const std::string user1 = data.user[0].trimmed().toStdString();
        line.item = ShowsPlannedActivities(picture.viewMode)
                      ? BoardPicture::PlanKey(user1, data.user[1].trimmed().toStdString(),
                                              data.user[2].trimmed().toInt())
                      : user1;
        line.text = "bar on " + rowKey + " | " + data.user[0].trimmed().toStdString() + "/"
                  + data.user[1].trimmed().toStdString() + "/" + data.user[2].trimmed().toStdString() + "/"
                  + data.user[3].trimmed().toStdString() + " | " + chart.GetBlockStart(bar).Str() + " - "
                  + chart.GetBlockEnd(bar).Str() + " | '" + data.text.trimmed().toStdString() + "' | key "
                  + (IndexFinds(chart, bar, byOrder) ? "indexed" : "not indexed") + " | "
                  + StyleText(model.drawingStyle(data));
        line.record = ShowsActivities(picture.viewMode) ? line.item + "/" + data.user[1].trimmed().toStdString() + "/"
                                                              + std::to_string(data.user[3].trimmed().toInt())
                                                        : line.item;
        line.selected = data.style == view.m_highlightedStyle;
        line.layoutRow = rowKey;
        picture.barsTaken.emplace(line.record, line.layoutRow);
        picture.bars.push_back(line);
    }
}

void AddQueueRows(CListCtrlView &queue, BoardPicture &picture)
{
    const CListCtrl &list = queue.GetListCtrl();
    const int sortColumn = CListCtrlView::CurrentSortColumn();
    for (int row = 0; row < list.GetItemCount(); ++row) {
        BoardPicture::Line line;
        line.item = Trim(list.GetItemText(row, 2));
        line.record = ShowsActivities(picture.viewMode) ? line.item + "/" + Trim(list.GetItemText(row, 3)) + "/0"
                                                        : line.item;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            line.text += (column ? " | " : "") + Trim(list.GetItemText(row, column));
        const QColor swatch = list.GetItemSwatch(row);
        line.text += " | swatch " + (swatch.isValid() ? swatch.name().toStdString() : std::string("none"));
        if (sortColumn >= 0 && sortColumn < list.GetColumnCount())
            line.sortText = Trim(list.GetItemText(row, sortColumn));
        picture.queueRows.push_back(line);
    }
}

} // namespace

std::string BoardPicture::ListText(const Line &line, const std::function<bool(const std::string &field)> &keep)
{
    std::string text = line.head + ":";
    for (const Line::Field &field : line.fields) {
        if (!keep || keep(field.name))
            text += " " + field.name + "=" + field.value;
    }
    return text;
}

BoardPicture BoardPicture::Take(CMainFrame &frame, CPlandoraDoc &doc)
{
    BoardPicture picture;
    picture.viewMode = frame.m_viewMode;
    CPlandoraView &view = *frame.GetChartView();
    const GanttModel &model = view.m_chart.GetControl()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        picture.rows.push_back({"", "row " + std::to_string(row) + ": " + RowText(model.row(row))});
        picture.rows.back().layoutRow = RowKey(model.row(row));
    }
    AddBars(view, picture);
    if (HasQueue(frame.m_viewMode))
        AddQueueRows(*frame.GetQueueView(), picture);
    AddOrders("chart order", doc.m_chartOrders, picture.lists);
    AddOrders("queue order", doc.m_queueOrders, picture.lists);
    AddActivities("chart activity", doc.m_chartActivities, picture.lists);
    AddActivities("queue activity", doc.m_queueActivities, picture.lists);
    AddPlans(doc.m_plannedActivities, picture.lists);
    if (HasEngineerRows(frame.m_viewMode))
        AddEngineers(doc.m_engineers, picture.lists);
    std::sort(picture.bars.begin(), picture.bars.end());
    std::sort(picture.lists.begin(), picture.lists.end());
    return picture;
}
