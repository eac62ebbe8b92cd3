#pragma once

#include "platform/ui/CMessageBoxService.h"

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
