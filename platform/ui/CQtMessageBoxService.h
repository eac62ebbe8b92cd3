#pragma once

#include "platform/ui/CMessageBoxService.h"

class QFont;
class QString;

// The message box of the running program: a QMessageBox with the buttons and icon of the
// style. Escape and the close box answer Cancel where there is one, No on a Yes/No box,
// OK on a box with OK alone. Without an application object nothing shows and the answer
// is 0.
class CQtMessageBoxService : public CMessageBoxService
{
public:
    int Show(const MessageBoxRequest &request) override;
    void ShowNonModal(const MessageBoxRequest &request, std::function<void(int answer)> done) override;
    void CloseNonModal() override;
};

// The width a box needs so that the window manager shows its whole title: the title in the
// bold face of the box's font, beside the title bar's icon and its three buttons.
int MessageBoxWidthForTitle(const QString &title, const QFont &font);
