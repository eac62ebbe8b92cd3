#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CColorSwatch.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CPropertyPage.h"

class CPlandoraDoc;

// The "Colors" page of the user-settings sheet: a colour per priority time scale, service
// type and availability type, kept in the three colour maps (see ColourMapText.h). The
// editor assigns and reads the maps directly and sets m_pendingData.
class CPagePriorityServiceType : public CPropertyPage
{
public:
    CPagePriorityServiceType();

    void SetSource(CPlandoraDoc *doc) { m_pDoc = doc; }

    // Write the colour text for the entry selected in a list into its map; nothing when
    // no entry is selected.
    void SetPriorityColor(const CString &colourText);
    void SetServiceTypeColor(const CString &colourText);
    void SetAvailabilityTypeColor(const CString &colourText);

    bool OnSetActive() override;

    CString m_serviceTypeMap;  // csrp
    CString m_priorityMap;     // cpts
    CString m_availabilityMap; // cavb
    int m_pendingData = 0;

protected:
    bool OnInitDialog() override;

private:
    enum Kind { Priority, ServiceType, Availability };
    CComboBox &List(Kind kind);
    CColorSwatch &Swatch(Kind kind);
    CString &Map(Kind kind);
    CString SelectedKey(Kind kind, bool appending);
    void ShowColour(Kind kind);
    void OnChangeColor(Kind kind);
    void SetColour(Kind kind, const CString &colourText);

    CPlandoraDoc *m_pDoc = nullptr;
    CComboBox m_lists[3];
    CColorSwatch m_swatches[3];
};
