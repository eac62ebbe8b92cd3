#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class QWidget;

// A colour as the program stores it: 0x00BBGGRR.
using COLORREF = unsigned long;

inline constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
inline constexpr int GetRValue(COLORREF color) { return static_cast<int>(color & 0xFF); }
inline constexpr int GetGValue(COLORREF color) { return static_cast<int>((color >> 8) & 0xFF); }
inline constexpr int GetBValue(COLORREF color) { return static_cast<int>((color >> 16) & 0xFF); }

// Chooses a colour for the program: the Qt colour dialog in the running program, a
// scripted answerer in tests. Answers true with the chosen colour, false when cancelled.
class CColorDialogService
{
public:
    virtual ~CColorDialogService() = default;
    virtual bool Choose(COLORREF initial, QWidget *owner, COLORREF &chosen) = 0;

    // Replaces the service for the whole process; null puts the Qt colour dialog back.
    static void Install(std::shared_ptr<CColorDialogService> service);
    static std::shared_ptr<CColorDialogService> Current();
};

// The colour dialog in the class library's shape: DoModal answers IDOK with GetColor the
// chosen colour, or IDCANCEL with GetColor still the initial colour.
class CColorDialog
{
public:
    explicit CColorDialog(COLORREF initial = 0, QWidget *owner = nullptr);

    int DoModal();
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color;
    QWidget *m_owner;
};

// A colour service for tests: answers the planned colours in order (a planned Cancel
// answers false), and records how often it was asked and with which initial colour.
class CScriptedColorDialog : public CColorDialogService
{
public:
    bool Choose(COLORREF initial, QWidget *owner, COLORREF &chosen) override;

    void PlanColor(COLORREF color);
    void PlanCancel();

    int Count() const { return m_count; }
    COLORREF LastInitial() const { return m_lastInitial; }

private:
    struct Answer
    {
        bool ok;
        COLORREF color;
    };
    std::vector<Answer> m_planned;
    size_t m_next = 0;
    int m_count = 0;
    COLORREF m_lastInitial = 0;
};
