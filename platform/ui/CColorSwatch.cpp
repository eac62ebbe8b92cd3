#include "platform/ui/CColorSwatch.h"

#include "platform/ui/CDialogTemplate.h"

#include <QFrame>
#include <QPainter>

namespace {

class SwatchWidget : public QFrame
{
public:
    explicit SwatchWidget(QWidget *parent) : QFrame(parent) { setFrameStyle(QFrame::Box | QFrame::Plain); }

    COLORREF m_color = RGB(255, 255, 255);

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // The colour fills the frame's inside: a patch of fixed size at the control's
        // corner covered the frame's top and left lines and left the rest of it white.
        painter.fillRect(contentsRect(), QColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color)));
    }
};

} // namespace

void CColorSwatch::RegisterControlClass()
{
    CDialogTemplate::RegisterCustomControl(kColorSwatchClass, [](QWidget *parent) -> QWidget * {
        return new SwatchWidget(parent);
    });
}

QWidget *CColorSwatch::CreateWidget(QWidget *parent)
{
    return new SwatchWidget(parent);
}

bool CColorSwatch::SubclassDlgItem(int id, CWnd *parent)
{
    auto *swatch = parent ? dynamic_cast<SwatchWidget *>(parent->GetDlgItemWidget(id)) : nullptr;
    if (!swatch)
        return false;
    Attach(swatch);
    return true;
}

void CColorSwatch::SetColor(COLORREF color)
{
    auto *swatch = dynamic_cast<SwatchWidget *>(GetWidget());
    if (!swatch)
        return;
    swatch->m_color = color;
    swatch->update();
}

COLORREF CColorSwatch::GetColor() const
{
    auto *swatch = dynamic_cast<SwatchWidget *>(GetWidget());
    return swatch ? swatch->m_color : RGB(255, 255, 255);
}
