#pragma once

#include "platform/ui/CWnd.h"

#include <QPixmap>

class QEvent;

// The picture that covers the start of a main instance: a popup as large as bitmap 205,
// centred over its owner. It goes at the first key or mouse-button press (which it
// swallows) or when the frame has applied the user settings for the first time; it is
// never shown twice in one process.
class CSplashWnd : public CWnd
{
public:
    ~CSplashWnd() override;

    static void EnableSplashScreen(bool enable);
    static void ShowSplashScreen(CWnd *parent);
    // True when the event was a key or button press that hid the splash.
    static bool PreTranslateAppMessage(const QEvent *event);
    static void HideSplash();

    static CSplashWnd *GetSplashWnd() { return c_pSplashWnd; }
    static bool IsSplashEnabled() { return c_bShowSplashWnd; }

protected:
    QWidget *CreateWidget(QWidget *parent) override;

private:
    CSplashWnd() = default;
    bool CreateSplash(CWnd *parent);
    void HideSplashScreen();

    static bool c_bShowSplashWnd;
    static bool c_bShownOnce;
    static CSplashWnd *c_pSplashWnd;
    QPixmap m_bitmap;
};
