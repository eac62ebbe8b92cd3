#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CUserSettingsBinding;

// One user-settings code seco: everything a planner's work with the board
// keeps beyond the login, stored as one row in each of tslmt001, tslmt002 and
// tslmt003. Every field is named after its column.
//
// Flags are one byte: 0 is false, any other value true (the database gives
// 0xFF, the program sets 1). Colours are Windows colour values 0x00BBGGRR.
// Code lists (scse, sase, skse, avse) hold each selected code preceded by "^";
// colour maps (cpts, csrp, cavb) hold entries of 0x01, a key, 0x02 and a
// decimal colour, closed by a further 0x01.
class CUserSettings
{
public:
    // The defaults of a new settings code; reads the clock for the planning
    // horizon, the Today times and the custom timescale start.
    CUserSettings();

    bool IsSameCode(const CUserSettings &other) const;
    // Defined beside its row binding (db/binding).
    void FromBinding(const CUserSettingsBinding &row);

    CString zefEngineMachine;   // machine of the scheduling-assistant engine
    CString zefpath;            // folder of the assistant wizard program
    CString acpo;               // column order of the activity queue, two digits per column
    CString orpo;               // column order of the order queue, two digits per column
    CString seco;               // the settings code
    CString dsca;               // description
    int vers = 1;               // ERP version index
    COleDateTime pbst;          // planning horizon start
    COleDateTime pbet;          // planning horizon end
    COleDateTime tost;          // Today timescale start (time of day)
    COleDateTime toet;          // Today timescale end (time of day)
    unsigned char uset = 0;     // use tost and toet for the Today timescale
    CString vxpa;               // path of the ERP configuration file
    int vidt = 0;               // view mode at start
    int vitt = 0;               // timescale at start
    CString scse;               // selected service centres
    CString sase;               // selected service areas
    CString skse;               // selected skills
    CString avse;               // selected availability types
    CString cfse;               // selected configuration
    unsigned char vfro = 1;     // show status 5 Free
    unsigned char vplo = 1;     // show status 10 Planned
    unsigned char vrlo = 1;     // show status 15 Released
    unsigned char vcmo = 1;     // show status 20 Completed
    unsigned char vcoo = 1;     // show status 23 Costed
    unsigned char vcao = 1;     // show status 35 Canceled
    unsigned char vclo = 1;     // show status 25 Closed
    unsigned char vfrp = 1;     // show planned activities Free
    unsigned char vrlp = 1;     // show planned activities Released
    unsigned char vfip = 1;     // show planned activities Final
    unsigned char vtrp = 1;     // show planned activities Transferred
    unsigned char vcmp = 1;     // show planned activities Completed
    CString dsuo;               // sort field of the order queue
    CString dsua;               // sort field of the activity queue
    int dspr = 1;               // queue sort: 0 none, 1 ascending, other descending
    unsigned char aurf = 0;     // automatic refresh
    int rein = 0;               // automatic refresh interval, minutes
    CString obdc;               // order bar label choice
    CString abdc;               // activity bar label choice
    int grid = 0;               // grid interval index of the Today timescale
    int plmd = 0;               // planning horizon: 0 fixed, 1 relative
    int rlst = 0;               // relative horizon: days before now
    int rlen = 0;               // relative horizon: days after now
    unsigned char flyn = 0;     // flashing on
    int flin = 0;               // flash interval, minutes
    int ftna = 0;               // flash to be assigned, minutes
    int fonr = 0;               // flash to be released, minutes
    int fonc = 0;               // flash to be completed, minutes
    int fint = 0;               // flash interrupt to be removed, minutes
    int bcna = 0x808080;        // non-availability colour
    int cfro = 0xC08000;        // colour of status Free
    int cplo = 0x86BFF9;        // colour of status Planned
    int crlo = 0x3FA63C;        // colour of status Released
    int ccmo = 0x726758;        // colour of status Completed
    int ccoo = 0x800040;        // colour of status Costed
    int ccao = 0x80FFFF;        // colour of status Canceled
    int cclo = 0x008080;        // colour of status Closed
    int crla = 0;               // colour procedure: 0 status, 1 priority time scale, 2 service type
    int cfrp = 0xC08000;        // colour of planned Free
    int crlp = 0x57A7B5;        // colour of planned Released
    int cflp = 0x008000;        // colour of planned Final
    int ctrp = 0x008000;        // colour of planned Transferred
    int ccmp = 0x008000;        // colour of planned Completed
    CString cpts;               // colour map by priority time scale
    CString csrp;               // colour map by service type
    CString cavb;               // colour map by availability type
    int bcrs = 0xC0C0C0;        // resource header colour
    int bcrv = 0xC0C0C0;        // resource view colour
    int bctv = 0xC0C0C0;        // timescale colour
    int bcsa = 0xC0C0C0;        // schedule area colour
    int sybl = 0;               // block symbol
    int syem = 0;               // emergency symbol
    int syap = 0;               // appointment symbol
    int syaa = 0;               // emergency and appointment symbol
    int prsh = 10;              // priority basis: 10 pstm, 20 pftm, 30 lftm, 40 estm
    CString tobe;               // tooltip fields, orders by engineer
    CString tobc;               // tooltip fields, orders by configuration
    CString tabe;               // tooltip fields, activities by engineer
    CString tabo;               // tooltip fields, activities by object
    CString tpbc;               // tooltip fields, planned activities by configuration
    CString tpbo;               // tooltip fields, planned activities by object
    int catm = 0x57A7B5;        // colour of actual times
    int cdtm = 0x008000;        // colour of downloaded assignments
    int cctm = 0x008080;        // colour of accepted assignments
    int cjtm = 0x800040;        // colour of assignments with a job sheet
    int crtm = 0x726758;        // colour of rejected assignments
    unsigned char alsk = 1;     // engineers need all selected skills (1) or any (0)
    int cvma = 0;               // custom timescale: major unit
    int vmaf = 0;               // custom timescale: major format index
    int cvmi = 0;               // custom timescale: minor unit
    int vmif = 0;               // custom timescale: minor format index
    COleDateTime cvst;          // custom timescale: start
    int cvmt = 0;               // custom timescale: major count
    int cvmc = 1;               // custom timescale: minor count
};
