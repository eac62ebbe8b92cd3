#include "platform/ui/CReBar.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/QtText.h"

#include <QMainWindow>
#include <QPalette>
#include <QToolBar>

bool CReBar::Create(CFrameWnd *frame)
{
    if (!frame || !frame->GetMainWindow() || m_frame)
        return false;
    m_frame = frame;
    return true;
}

bool CReBar::AddBar(CWnd *child, const CString &text, const QPixmap &background, unsigned style)
{
    if (!m_frame || !child || !child->IsWindow())
        return false;
    auto *band = new QToolBar(ToQString(text), m_frame->GetMainWindow());
    band->addWidget(child->GetWidget());
    child->GetWidget()->show();
    return AddBand(band, text, background, style);
}

bool CReBar::AddBar(QToolBar *toolBar, const CString &text, const QPixmap &background, unsigned style)
{
    if (!m_frame || !toolBar)
        return false;
    return AddBand(toolBar, text, background, style);
}

bool CReBar::AddBand(QToolBar *band, const CString &text, const QPixmap &background, unsigned style)
{
    QMainWindow *window = m_frame->GetMainWindow();
    if (!text.IsEmpty())
        band->setWindowTitle(ToQString(text));
    band->setObjectName(QString("band%1").arg(m_bands.size()));
    band->setMovable((style & RBBS_GRIPPERALWAYS) != 0);
    band->setFloatable(false);
    band->setAllowedAreas(Qt::TopToolBarArea);
    if (!background.isNull()) {
        QPalette palette = band->palette();
        palette.setBrush(QPalette::Window, QBrush(background));
        band->setPalette(palette);
        band->setAutoFillBackground(true);
    }
    if ((style & RBBS_BREAK) && !m_bands.empty())
        window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, band);
    band->show();
    m_bands.emplace_back(band);
    return true;
}

QToolBar *CReBar::GetBand(int index) const
{
    if (index < 0 || index >= GetBandCount())
        return nullptr;
    return m_bands[static_cast<std::size_t>(index)].data();
}

bool CReBar::ShowBand(int index, bool show)
{
    QToolBar *band = GetBand(index);
    if (!band)
        return false;
    band->setVisible(show);
    return true;
}
