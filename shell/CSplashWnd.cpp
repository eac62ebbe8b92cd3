#include "shell/CSplashWnd.h"

#include "platform/ui/CWinApp.h"
#include "res/SplashBitmap.h"
#include "res/Resource.h"

#include <QEvent>
#include <QLabel>

bool CSplashWnd::c_bShowSplashWnd = false;
bool CSplashWnd::c_bShownOnce = false;
CSplashWnd *CSplashWnd::c_pSplashWnd = nullptr;

CSplashWnd::~CSplashWnd()
{
    if (c_pSplashWnd == this)
        c_pSplashWnd = nullptr;
}

void CSplashWnd::EnableSplashScreen(bool enable)
{
    c_bShowSplashWnd = enable;
}

void CSplashWnd::ShowSplashScreen(CWnd *parent)
{
    if (!c_bShowSplashWnd || c_pSplashWnd || c_bShownOnce)
        return;
    auto *splash = new CSplashWnd;
    c_pSplashWnd = splash;
    if (!splash->CreateSplash(parent)) {
        delete splash;
        return;
    }
    c_bShownOnce = true;
    splash->UpdateWindow();
}

bool CSplashWnd::CreateSplash(CWnd *parent)
{
    m_bitmap = LoadBitmapResource(IDB_SPLASH);
    if (m_bitmap.isNull())
        return false;
    if (!Create(nullptr, 0, QRect(QPoint(0, 0), m_bitmap.size()), false))
        return false;
    SetOwner(parent);
    CenterWindow(parent);
    ShowWindow(SW_SHOWNA);
    return true;
}

QWidget *CSplashWnd::CreateWidget(QWidget *parent)
{
    auto *label = new QLabel(parent, Qt::SplashScreen | Qt::FramelessWindowHint);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setPixmap(m_bitmap);
    label->setFixedSize(m_bitmap.size());
    return label;
}

bool CSplashWnd::PreTranslateAppMessage(const QEvent *event)
{
    if (!c_pSplashWnd || !event)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplash();
        return true;
    default:
        return false;
    }
}

void CSplashWnd::HideSplash()
{
    if (c_pSplashWnd)
        c_pSplashWnd->HideSplashScreen();
}

void CSplashWnd::HideSplashScreen()
{
    DestroyWindow();
    if (CWnd *main = AfxGetMainWnd())
        main->UpdateWindow();
    delete this;
}
