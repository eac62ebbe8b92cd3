#include "chart/GanttDesignTime.h"

#include "platform/gantt/GanttControl.h"
#include "res/GanttDefaults.h"

void ApplyGanttDesignTime(GanttControl &control)
{
    namespace D = GanttDefaults;
    GanttModel &model = control.model();
    control.fontIndex(QString::fromUtf8(D::fontName));
    GanttAppearance &appearance = control.appearance();
    appearance.rowFontName = QString::fromUtf8(D::fontName);
    appearance.barFontName = QString::fromUtf8(D::fontName);
    appearance.headerColor = D::resourceHeaderColor;
    appearance.viewColor = D::resourceViewColor;
    appearance.nonWorkColor = D::nonWorkColor;
    control.properties().dateFormat = QString::fromUtf8(D::dateFormat);
    control.properties().altDateFormat = QString::fromUtf8(D::dateFormat);

    int column = 0;
    for (const auto &c : D::rowColumns) {
        model.editRowColumn(column++, [&](GanttRowColumn &target) {
            target.title = QString::fromUtf8(c.title);
            target.width = c.width;
            target.visible = c.visible;
        });
    }
    column = 0;
    for (const auto &c : D::barColumns) {
        model.editBarColumn(column++, [&](GanttBarColumn &target) {
            target.field = c.field;
            target.title = QString::fromUtf8(c.title);
            target.format = QString::fromUtf8(c.format);
            target.width = c.width;
            target.visible = c.visible;
        });
    }
    model.setStyleCount(static_cast<int>(std::size(D::styles)));
    int index = 0;
    for (const auto &s : D::styles) {
        GanttStyle style;
        style.label = QString::fromUtf8(s.label);
        style.height = s.height;
        style.offset = s.offset;
        style.color = s.color;
        style.pattern = s.pattern;
        style.barType = s.barType;
        style.fontName = QString::fromUtf8(D::fontName);
        style.startSymbol.color = s.color;
        style.endSymbol.color = s.color;
        model.setStyle(index++, style);
    }

    GanttTimeScale &scale = control.scale();
    scale.setMajorUnit(static_cast<GanttUnit>(D::scaleMajorUnit));
    scale.setMajorFormat(D::scaleMajorFormat);
    scale.setMinorUnit(static_cast<GanttUnit>(D::scaleMinorUnit));
    scale.setMinorFormat(D::scaleMinorFormat);
    scale.setTicks(D::scaleTicks);
    scale.setCount(D::scaleCount);
    scale.setWeekFormat(QString::fromUtf8(D::weekFormat));
    scale.setColor(D::scaleColor);
    control.setSnapMinutes(D::snapMinutes);
    control.scaleChanged();
}
