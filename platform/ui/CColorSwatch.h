#pragma once

#include "platform/ui/CColorDialog.h"
#include "platform/ui/CWnd.h"

// A bordered static whose inside shows a colour. Dialog templates name it with the control
// class kColorSwatchClass.
class CColorSwatch : public CWnd
{
public:
    static constexpr const char *kColorSwatchClass = "ColorSwatch";
    static void RegisterControlClass();

    // Takes over the swatch control id of parent.
    bool SubclassDlgItem(int id, CWnd *parent);
    void SetColor(COLORREF color);
    COLORREF GetColor() const;

protected:
    QWidget *CreateWidget(QWidget *parent) override;
};
