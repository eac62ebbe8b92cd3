#pragma once

#include "platform/afx/CString.h"

#include <functional>

class CWnd;

// Flags of the file dialog (only these are looked at).
inline constexpr unsigned OFN_READONLY = 0x1;
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x2;
inline constexpr unsigned OFN_HIDEREADONLY = 0x4;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;

// The open and save file dialogs. The filter is the class library's text: pairs of
// "description|pattern" separated by "|", ending in "|" (e.g. "Files(*.vxc)|*.vxc|");
// several patterns of one pair are separated by ";".
//
// Tests and the UI script answer the dialog without showing one: an installed answerer is
// asked instead (with the dialog's request) and gives the path, or false for Cancel.
class CFileDialog
{
public:
    struct Request
    {
        bool open = true;
        CString defaultExtension;
        CString fileName;
        unsigned flags = 0;
        CString filter;
        CString title;
    };
    using Answerer = std::function<bool(const Request &request, CString &path)>;

    CFileDialog(bool openFileDialog, const CString &defaultExtension = CString(), const CString &fileName = CString(),
                unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString &filter = CString(),
                CWnd *parent = nullptr);
    virtual ~CFileDialog() = default;

    // IDOK with a chosen path, IDCANCEL otherwise.
    virtual int DoModal();

    CString GetPathName() const { return m_path; }
    CString GetFileName() const;  // the last part of the path
    CString GetFileExt() const;   // the extension without the dot
    void SetTitle(const CString &title) { m_request.title = title; }
    const Request &GetRequest() const { return m_request; }

    // The Qt filter text of a class-library filter ("Files(*.vxc) (*.vxc);;...").
    static CString ToQtFilter(const CString &filter);

    // Replaces the dialog for the whole process (null: the real dialog again). Answers the
    // previous answerer.
    static Answerer SetAnswerer(Answerer answerer);

private:
    Request m_request;
    CWnd *m_parent;
    CString m_path;
};
