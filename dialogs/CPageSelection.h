#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CCheckListBox.h"
#include "platform/ui/CPropertyPage.h"

#include <set>
#include <string>
#include <vector>

class CPlandoraDoc;

// The "Selection" page of the user-settings sheet: the four code lists that restrict what
// is loaded (service centres, service areas, skills, availability types) as check lists
// over the document's reference data, and whether engineers need all or any of the
// selected skills.
//
// The editor assigns the lists and the all-skills choice directly and sets m_pendingData;
// the page shows them when it is next activated. Until the page is shown its members stay
// as assigned; once shown, its check marks are the truth.
class CPageSelection : public CPropertyPage
{
public:
    CPageSelection();

    void SetSource(CPlandoraDoc *doc) { m_pDoc = doc; }

    // The code list of the current check marks ("^" and the code of every checked item).
    CString GetSelectedCentres() const;
    CString GetSelectedAreas() const;
    CString GetSelectedSkills() const;
    CString GetSelectedAvailabilityTypes() const;

    // The code of an item text "[code] - description": from the second character up to the
    // first "]", trailing blanks removed.
    static CString CodeOfItem(const CString &text);
    // The exact codes of a code list: the text after the first "^" split at every further
    // "^", trailing blanks cut ("^C10^C1" holds C10 and C1; "^" holds the empty code).
    static std::set<std::string> CodesOf(const CString &codeList);

    // Sets the check marks of the four lists from the members (when the page is shown).
    void RecheckFromMembers();

    bool OnSetActive() override;
    void OnOK() override;

    CString m_centres;           // scse
    CString m_areas;             // sase
    CString m_skills;            // skse
    CString m_availabilityTypes; // avse
    unsigned char m_allSkills = 1; // alsk
    int m_listsShown = 0;
    int m_pendingData = 0;

protected:
    bool OnInitDialog() override;

private:
    struct Entry
    {
        CString code;
        CString description;
    };
    void FillList(CCheckListBox &list, int captionId, int captionText, bool blankItem,
                  const std::vector<Entry> &entries, const CString &codeList);
    static void CheckFromList(CCheckListBox &list, const CString &codeList);
    static CString SelectedCodes(const CCheckListBox &list);
    void OnAllSkills();
    void OnAnySkill();

    CPlandoraDoc *m_pDoc = nullptr;
    CCheckListBox m_centreList;
    CCheckListBox m_areaList;
    CCheckListBox m_skillList;
    CCheckListBox m_availabilityList;
};
