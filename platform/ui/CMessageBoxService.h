#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/WindowConstants.h"

#include <functional>
#include <memory>

class QWidget;

// What one message box shows: text, caption and the style bits (MB_ buttons, icon,
// default button, modality). owner is the window the box belongs to, or null.
struct MessageBoxRequest
{
    CString text;
    CString caption;
    unsigned style = MB_OK;
    QWidget *owner = nullptr;

    unsigned Buttons() const { return style & MB_TYPEMASK; }
    unsigned Icon() const { return style & MB_ICONMASK; }
};

// Shows message boxes and answers with the pressed button (IDOK, IDCANCEL, IDYES, IDNO ...).
// The program uses the Qt message box; tests install a scripted answerer. Show always
// runs on the user-interface thread.
class CMessageBoxService
{
public:
    virtual ~CMessageBoxService() = default;
    virtual int Show(const MessageBoxRequest &request) = 0;
    // Shows the box without blocking the user-interface thread or any window (the main
    // window stays usable) and calls done with the answer once the box is closed; the
    // request's owner, when given, keeps the box in front of it (a box its owner takes
    // along answers as its close button does). The default answers at once through Show.
    // Runs on the user-interface thread.
    virtual void ShowNonModal(const MessageBoxRequest &request, std::function<void(int answer)> done)
    {
        done(Show(request));
    }
    // Closes every box that ShowNonModal still shows; their done is not called.
    virtual void CloseNonModal() {}

    // Replaces the service for the whole process; null puts the Qt message box back.
    static void Install(std::shared_ptr<CMessageBoxService> service);
    static std::shared_ptr<CMessageBoxService> Current();
};

// Shows a message box through the current service. Any thread may call it: from another
// thread the box is handed to the user-interface thread and the caller waits for the
// answer (an owner window is then not used). Answers 0 when no box could be shown.
int ShowMessageBox(const MessageBoxRequest &request);

// Message box titled with the application title, without owner window.
int AfxMessageBox(const CString &text, unsigned style = MB_OK);
int AfxMessageBox(int stringId, unsigned style = MB_OK);
