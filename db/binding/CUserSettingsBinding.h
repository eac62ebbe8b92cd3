#pragma once

#include "db/binding/BoundColumn.h"
#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

// Row of "SELECT tslmt001.*, tslmt002.*, tslmt003.*": positions 1 to 96 of the
// joined row without the keys of tslmt002 (23) and tslmt003 (74), 94 columns.
// Every member is named after its column.
class CUserSettingsBinding : public CADORecordBinding
{
public:
    CUserSettingsBinding();

    // tslmt001
    BoundColumn<CString> seco;              // 1
    BoundColumn<CString> dsca;              // 2
    BoundColumn<int> vers;                  // 3
    BoundColumn<COleDateTime> pbst;         // 4
    BoundColumn<COleDateTime> pbet;         // 5
    BoundColumn<COleDateTime> tost;         // 6
    BoundColumn<COleDateTime> toet;         // 7
    BoundColumn<unsigned char> uset;        // 8
    BoundColumn<int> vidt;                  // 9
    BoundColumn<int> vitt;                  // 10
    BoundColumn<CString> scse;              // 11
    BoundColumn<CString> sase;              // 12
    BoundColumn<CString> skse;              // 13
    BoundColumn<int> dspr;                  // 14
    BoundColumn<unsigned char> aurf;        // 15
    BoundColumn<int> rein;                  // 16
    BoundColumn<CString> obdc;              // 17
    BoundColumn<CString> abdc;              // 18
    BoundColumn<int> grid;                  // 19
    BoundColumn<int> plmd;                  // 20
    BoundColumn<int> rlst;                  // 21
    BoundColumn<int> rlen;                  // 22
    // tslmt002
    BoundColumn<unsigned char> vfro;        // 24
    BoundColumn<unsigned char> vplo;        // 25
    BoundColumn<unsigned char> vrlo;        // 26
    BoundColumn<unsigned char> vcmo;        // 27
    BoundColumn<unsigned char> vcoo;        // 28
    BoundColumn<unsigned char> vcao;        // 29
    BoundColumn<unsigned char> vclo;        // 30
    BoundColumn<CString> dsuo;              // 31
    BoundColumn<CString> dsua;              // 32
    BoundColumn<unsigned char> flyn;        // 33
    BoundColumn<int> flin;                  // 34
    BoundColumn<int> ftna;                  // 35
    BoundColumn<int> fonr;                  // 36
    BoundColumn<int> fonc;                  // 37
    BoundColumn<int> bcna;                  // 38
    BoundColumn<int> cfro;                  // 39
    BoundColumn<int> cplo;                  // 40
    BoundColumn<int> crlo;                  // 41
    BoundColumn<int> ccmo;                  // 42
    BoundColumn<int> ccoo;                  // 43
    BoundColumn<int> ccao;                  // 44
    BoundColumn<int> cclo;                  // 45
    BoundColumn<int> sybl;                  // 46
    BoundColumn<int> syem;                  // 47
    BoundColumn<int> syap;                  // 48
    BoundColumn<int> syaa;                  // 49
    BoundColumn<CString> orpo;              // 50
    BoundColumn<CString> acpo;              // 51
    BoundColumn<CString> avse;              // 52
    BoundColumn<CString> cavb;              // 53
    BoundColumn<int> fint;                  // 54
    BoundColumn<CString> tobe;              // 55
    BoundColumn<CString> tobc;              // 56
    BoundColumn<CString> tabe;              // 57
    BoundColumn<CString> tabo;              // 58
    BoundColumn<CString> tpbc;              // 59
    BoundColumn<CString> tpbo;              // 60
    BoundColumn<int> catm;                  // 61
    BoundColumn<int> cdtm;                  // 62
    BoundColumn<int> cctm;                  // 63
    BoundColumn<int> cjtm;                  // 64
    BoundColumn<int> crtm;                  // 65
    BoundColumn<unsigned char> alsk;        // 66
    BoundColumn<int> cvma;                  // 67
    BoundColumn<int> vmaf;                  // 68
    BoundColumn<int> cvmi;                  // 69
    BoundColumn<int> vmif;                  // 70
    BoundColumn<int> cvmt;                  // 71
    BoundColumn<int> cvmc;                  // 72
    BoundColumn<COleDateTime> cvst;         // 73
    // tslmt003
    BoundColumn<CString> cfse;              // 75
    BoundColumn<unsigned char> vfrp;        // 76
    BoundColumn<unsigned char> vrlp;        // 77
    BoundColumn<unsigned char> vfip;        // 78
    BoundColumn<unsigned char> vtrp;        // 79
    BoundColumn<unsigned char> vcmp;        // 80
    BoundColumn<int> crla;                  // 81
    BoundColumn<int> cfrp;                  // 82
    BoundColumn<int> crlp;                  // 83
    BoundColumn<int> cflp;                  // 84
    BoundColumn<int> ctrp;                  // 85
    BoundColumn<int> ccmp;                  // 86
    BoundColumn<CString> cpts;              // 87
    BoundColumn<CString> csrp;              // 88
    BoundColumn<int> bcrs;                  // 89
    BoundColumn<int> bcrv;                  // 90
    BoundColumn<int> bctv;                  // 91
    BoundColumn<int> bcsa;                  // 92
    BoundColumn<int> prsh;                  // 93
    BoundColumn<CString> zefpath;           // 94
    BoundColumn<CString> zefEngineMachine;  // 95
    BoundColumn<CString> vxpa;              // 96
};
