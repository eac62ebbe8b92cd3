-- ERP tables of the service module on SQLite.
-- Column order is part of the contract: several queries select every column of a table
-- and read the row by position. Texts compare with trailing blanks ignored (RTRIM), as
-- the statements expect; times are text 'YYYY-MM-DD HH:MM:SS' (audit times hold UTC),
-- which compares correctly with the date and timestamp literals. Flags are 0/1.

-- ERP parameters: the company number
CREATE TABLE tsparameters (
    comp INTEGER,
    nama TEXT COLLATE RTRIM,
    cntr TEXT COLLATE RTRIM,
    ccur TEXT COLLATE RTRIM
);

-- service types
CREATE TABLE tsmdm030 (
    cstp TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    dscb TEXT COLLATE RTRIM,
    cwoc TEXT COLLATE RTRIM,
    bill SMALLINT NOT NULL DEFAULT 0,
    pric SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (cstp)
);

-- priority time scales
CREATE TABLE tsclm024 (
    sltt REAL NOT NULL,
    dsca TEXT COLLATE RTRIM,
    clor INTEGER,
    PRIMARY KEY (sltt)
);

-- response times
CREATE TABLE tsclm020 (
    crtc TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    cuni TEXT COLLATE RTRIM,
    rstm REAL,
    rptm REAL,
    rctm REAL,
    PRIMARY KEY (crtc)
);

-- skills
CREATE TABLE tsmdm130 (
    skll TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    sklg TEXT COLLATE RTRIM,
    PRIMARY KEY (skll)
);

-- availability types
CREATE TABLE tcccp001 (
    ract TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    avai SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (ract)
);

-- service centres
CREATE TABLE tsmdm100 (
    cwoc TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    wctp INTEGER,
    cmwc TEXT COLLATE RTRIM,
    ccal TEXT COLLATE RTRIM,
    cadr TEXT COLLATE RTRIM,
    PRIMARY KEY (cwoc)
);

-- service areas
CREATE TABLE tsmdm105 (
    csar TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    artp INTEGER,
    cmsa TEXT COLLATE RTRIM,
    cwoc TEXT COLLATE RTRIM,
    PRIMARY KEY (csar)
);
CREATE INDEX tsmdm105_i1 ON tsmdm105 (cwoc);

-- service engineers
CREATE TABLE tsmdm140 (
    emno TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    cwoc TEXT COLLATE RTRIM,
    csar TEXT COLLATE RTRIM,
    tele TEXT COLLATE RTRIM,
    mail TEXT COLLATE RTRIM,
    rate REAL,
    cpos TEXT COLLATE RTRIM,
    ccal TEXT COLLATE RTRIM,
    cadr TEXT COLLATE RTRIM,
    PRIMARY KEY (emno)
);
CREATE INDEX tsmdm140_i1 ON tsmdm140 (cwoc);
CREATE INDEX tsmdm140_i2 ON tsmdm140 (dsca);

-- skills of the engineers
CREATE TABLE tsmdm135 (
    emno TEXT COLLATE RTRIM NOT NULL,
    skll TEXT COLLATE RTRIM NOT NULL,
    levl INTEGER,
    PRIMARY KEY (emno, skll)
);
CREATE INDEX tsmdm135_i1 ON tsmdm135 (skll);

-- calendar lines (ustm/uftm and stdt/endt hold the same interval)
CREATE TABLE tcccp030 (
    ccal TEXT COLLATE RTRIM NOT NULL,
    ract TEXT COLLATE RTRIM,
    ustm TEXT NOT NULL,
    uftm TEXT NOT NULL,
    ahrs REAL,
    stdt TEXT,
    endt TEXT,
    PRIMARY KEY (ccal, ustm, uftm)
);
CREATE INDEX tcccp030_i1 ON tcccp030 (ccal, ract, stdt);
CREATE INDEX tcccp030_i2 ON tcccp030 (ract);

-- addresses (7 columns)
CREATE TABLE tccom130 (
    cadr TEXT COLLATE RTRIM NOT NULL,
    nama TEXT COLLATE RTRIM,
    namc TEXT COLLATE RTRIM,
    hono TEXT COLLATE RTRIM,
    name TEXT COLLATE RTRIM,
    pstc TEXT COLLATE RTRIM,
    ccty TEXT COLLATE RTRIM,
    PRIMARY KEY (cadr)
);

-- configurations
CREATE TABLE tscfg220 (
    ccfg TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    ctyp TEXT COLLATE RTRIM,
    cust TEXT COLLATE RTRIM,
    csco TEXT COLLATE RTRIM,
    cwoc TEXT COLLATE RTRIM,
    csar TEXT COLLATE RTRIM,
    stat INTEGER,
    teca TEXT COLLATE RTRIM,
    tecb TEXT COLLATE RTRIM,
    cstp TEXT COLLATE RTRIM,
    tecr TEXT COLLATE RTRIM,
    ityp INTEGER,
    cadr TEXT COLLATE RTRIM,
    inst TEXT,
    ofbp TEXT COLLATE RTRIM,
    wrnt TEXT,
    cagr TEXT COLLATE RTRIM,
    lati REAL,
    lngt REAL,
    crdt TEXT,
    lmdt TEXT,
    cmnt TEXT COLLATE RTRIM,
    serl TEXT COLLATE RTRIM,
    item TEXT COLLATE RTRIM,
    cuni TEXT COLLATE RTRIM,
    telp TEXT COLLATE RTRIM,
    PRIMARY KEY (ccfg)
);
CREATE INDEX tscfg220_i1 ON tscfg220 (cwoc);
CREATE INDEX tscfg220_i2 ON tscfg220 (csar);

-- objects of the configurations
CREATE TABLE tscfg200 (
    ccfg TEXT COLLATE RTRIM NOT NULL,
    crob TEXT COLLATE RTRIM NOT NULL,
    oseq INTEGER NOT NULL,
    dsca TEXT COLLATE RTRIM,
    item TEXT COLLATE RTRIM,
    serl TEXT COLLATE RTRIM,
    stat INTEGER,
    inst TEXT,
    wrnt TEXT,
    cpos TEXT COLLATE RTRIM,
    emno TEXT COLLATE RTRIM,
    qana REAL,
    cuni TEXT COLLATE RTRIM,
    pcfg TEXT COLLATE RTRIM,
    pcrb TEXT COLLATE RTRIM,
    posq INTEGER,
    levl INTEGER,
    cagr TEXT COLLATE RTRIM,
    crdt TEXT,
    lmdt TEXT,
    cmnt TEXT COLLATE RTRIM,
    cdel TEXT COLLATE RTRIM,
    sern TEXT COLLATE RTRIM,
    ownr TEXT COLLATE RTRIM,
    mnfc TEXT COLLATE RTRIM,
    mdln TEXT COLLATE RTRIM,
    wght REAL,
    volu REAL,
    locn TEXT COLLATE RTRIM,
    bldg TEXT COLLATE RTRIM,
    flor TEXT COLLATE RTRIM,
    room TEXT COLLATE RTRIM,
    cost REAL,
    ccur TEXT COLLATE RTRIM,
    dprc REAL,
    lsvc TEXT,
    nsvc TEXT,
    ctrt TEXT COLLATE RTRIM,
    runh REAL,
    cntr REAL,
    mtrd TEXT,
    prio INTEGER,
    tagn TEXT COLLATE RTRIM,
    PRIMARY KEY (ccfg, crob, oseq)
);
CREATE INDEX tscfg200_i1 ON tscfg200 (emno);

-- service orders (66 columns)
CREATE TABLE tssoc200 (
    orno TEXT COLLATE RTRIM NOT NULL,
    ccfg TEXT COLLATE RTRIM,
    lcad TEXT COLLATE RTRIM,
    cprj TEXT COLLATE RTRIM,
    ordt TEXT,
    osta INTEGER,
    cwoc TEXT COLLATE RTRIM,
    csar TEXT COLLATE RTRIM,
    emno TEXT COLLATE RTRIM,
    cotp TEXT COLLATE RTRIM,
    blyn SMALLINT NOT NULL DEFAULT 0,
    ityn SMALLINT NOT NULL DEFAULT 0,
    crit TEXT COLLATE RTRIM,
    ordu REAL,
    tvdu REAL,
    pstm TEXT,
    pftm TEXT,
    estm TEXT,
    lftm TEXT,
    otim SMALLINT NOT NULL DEFAULT 0,
    appo SMALLINT NOT NULL DEFAULT 0,
    rsrp SMALLINT NOT NULL DEFAULT 0,
    tstm TEXT,
    astm TEXT,
    aftm TEXT,
    ofbp TEXT COLLATE RTRIM,
    cofc TEXT COLLATE RTRIM,
    refa TEXT COLLATE RTRIM,
    refb TEXT COLLATE RTRIM,
    ccur TEXT COLLATE RTRIM,
    oamt REAL,
    camt REAL,
    cpay TEXT COLLATE RTRIM,
    cdec TEXT COLLATE RTRIM,
    ccty TEXT COLLATE RTRIM,
    cvat TEXT COLLATE RTRIM,
    ccon TEXT COLLATE RTRIM,
    ctel TEXT COLLATE RTRIM,
    crdt TEXT,
    lmdt TEXT,
    csco TEXT COLLATE RTRIM,
    csqu TEXT COLLATE RTRIM,
    ccll TEXT COLLATE RTRIM,
    cstp TEXT COLLATE RTRIM,
    crtc TEXT COLLATE RTRIM,
    prpr INTEGER,
    cupr INTEGER,
    obpr INTEGER,
    cprl TEXT COLLATE RTRIM,
    cstn TEXT COLLATE RTRIM,
    cmnt TEXT COLLATE RTRIM,
    txta INTEGER,
    txtb INTEGER,
    itbp TEXT COLLATE RTRIM,
    stbp TEXT COLLATE RTRIM,
    pfbp TEXT COLLATE RTRIM,
    cdel TEXT COLLATE RTRIM,
    clog TEXT COLLATE RTRIM,
    dldt TEXT,
    ccdt TEXT,
    emer SMALLINT NOT NULL DEFAULT 0,
    crep TEXT COLLATE RTRIM,
    ract TEXT,
    ofna TEXT COLLATE RTRIM,
    stna TEXT COLLATE RTRIM,
    cusr TEXT COLLATE RTRIM,
    PRIMARY KEY (orno)
);
CREATE INDEX tssoc200_i1 ON tssoc200 (ccfg);
CREATE INDEX tssoc200_i2 ON tssoc200 (cwoc, osta);
CREATE INDEX tssoc200_i3 ON tssoc200 (emno);
CREATE INDEX tssoc200_i4 ON tssoc200 (pstm);

-- service activities (53 columns)
CREATE TABLE tssoc210 (
    orno TEXT COLLATE RTRIM NOT NULL,
    acln INTEGER NOT NULL,
    crac TEXT COLLATE RTRIM,
    dsca TEXT COLLATE RTRIM,
    cstp TEXT COLLATE RTRIM,
    cwoc TEXT COLLATE RTRIM,
    cagr TEXT COLLATE RTRIM,
    ccfg TEXT COLLATE RTRIM,
    crob TEXT COLLATE RTRIM,
    oseq INTEGER,
    item TEXT COLLATE RTRIM,
    serl TEXT COLLATE RTRIM,
    csar TEXT COLLATE RTRIM,
    ccll TEXT COLLATE RTRIM,
    cpos TEXT COLLATE RTRIM,
    refa TEXT COLLATE RTRIM,
    crep TEXT COLLATE RTRIM,
    crtc TEXT COLLATE RTRIM,
    prpr INTEGER,
    cupr INTEGER,
    obpr INTEGER,
    cprl TEXT COLLATE RTRIM,
    cstn TEXT COLLATE RTRIM,
    ccot TEXT COLLATE RTRIM,
    cspa TEXT COLLATE RTRIM,
    cspc TEXT COLLATE RTRIM,
    aseq INTEGER,
    ityn SMALLINT NOT NULL DEFAULT 0,
    asta INTEGER,
    skla TEXT COLLATE RTRIM,
    sklb TEXT COLLATE RTRIM,
    sklc TEXT COLLATE RTRIM,
    emno TEXT COLLATE RTRIM,
    crit TEXT COLLATE RTRIM,
    estc REAL,
    actc REAL,
    ccur TEXT COLLATE RTRIM,
    cmnt TEXT COLLATE RTRIM,
    txta INTEGER,
    crdt TEXT,
    lmdt TEXT,
    otim SMALLINT NOT NULL DEFAULT 0,
    rsrp SMALLINT NOT NULL DEFAULT 0,
    tvdu REAL,
    acdu REAL,
    appo SMALLINT NOT NULL DEFAULT 0,
    pstm TEXT,
    pftm TEXT,
    estm TEXT,
    lftm TEXT,
    astm TEXT,
    aftm TEXT,
    cusr TEXT COLLATE RTRIM,
    PRIMARY KEY (orno, acln)
);
CREATE INDEX tssoc210_i1 ON tssoc210 (ccfg, crob, oseq);
CREATE INDEX tssoc210_i2 ON tssoc210 (asta);
CREATE INDEX tssoc210_i3 ON tssoc210 (pstm);

-- assignment lines of the activities
CREATE TABLE tssoc206 (
    orno TEXT COLLATE RTRIM NOT NULL,
    asln INTEGER NOT NULL,
    acln INTEGER,
    emno TEXT COLLATE RTRIM,
    dltm TEXT,
    actm TEXT,
    rjtm TEXT,
    pstm TEXT,
    pftm TEXT,
    astm TEXT,
    aftm TEXT,
    jctm TEXT,
    ltct TEXT,
    rmrk TEXT COLLATE RTRIM,
    PRIMARY KEY (orno, asln)
);
CREATE INDEX tssoc206_i1 ON tssoc206 (orno, acln);
CREATE INDEX tssoc206_i2 ON tssoc206 (emno);

-- planned activities (36 columns)
CREATE TABLE tsspc200 (
    ccfg TEXT COLLATE RTRIM NOT NULL,
    crac TEXT COLLATE RTRIM NOT NULL,
    aseq INTEGER NOT NULL,
    dsca TEXT COLLATE RTRIM,
    cpln TEXT COLLATE RTRIM,
    cagr TEXT COLLATE RTRIM,
    cstp TEXT COLLATE RTRIM,
    cwoc TEXT COLLATE RTRIM,
    csar TEXT COLLATE RTRIM,
    crob TEXT COLLATE RTRIM,
    oseq INTEGER,
    esct TEXT,
    psct TEXT,
    pfct TEXT,
    lfct TEXT,
    plst TEXT,
    intv INTEGER,
    iuni INTEGER,
    adur REAL,
    trtm REAL,
    skla TEXT COLLATE RTRIM,
    sklb TEXT COLLATE RTRIM,
    sklc TEXT COLLATE RTRIM,
    emno TEXT COLLATE RTRIM,
    appo SMALLINT NOT NULL DEFAULT 0,
    stat INTEGER,
    crtc TEXT COLLATE RTRIM,
    prpr INTEGER,
    ccll TEXT COLLATE RTRIM,
    cmnt TEXT COLLATE RTRIM,
    crdt TEXT,
    lmdt TEXT,
    trdt TEXT,
    orno TEXT COLLATE RTRIM,
    acln INTEGER,
    cusr TEXT COLLATE RTRIM,
    PRIMARY KEY (ccfg, crac, aseq)
);
CREATE INDEX tsspc200_i1 ON tsspc200 (orno, acln);
CREATE INDEX tsspc200_i2 ON tsspc200 (psct);

-- audit rows of tssoc200 (UTC times)
CREATE TABLE tssoc200_audit (
    orno TEXT COLLATE RTRIM NOT NULL,
    time TEXT,
    action TEXT COLLATE RTRIM,
    PRIMARY KEY (orno)
);
CREATE INDEX tssoc200_audit_i1 ON tssoc200_audit (time);

-- audit rows of tssoc210 (UTC times)
CREATE TABLE tssoc210_audit (
    orno TEXT COLLATE RTRIM NOT NULL,
    acln INTEGER NOT NULL,
    time TEXT,
    action TEXT COLLATE RTRIM,
    PRIMARY KEY (orno, acln)
);
CREATE INDEX tssoc210_audit_i1 ON tssoc210_audit (time);

-- audit rows of tssoc206 (UTC times)
CREATE TABLE tssoc206_audit (
    orno TEXT COLLATE RTRIM,
    asln INTEGER,
    acln INTEGER,
    time TEXT,
    action TEXT COLLATE RTRIM
);
CREATE INDEX tssoc206_audit_i1 ON tssoc206_audit (orno, asln, acln);
CREATE INDEX tssoc206_audit_i2 ON tssoc206_audit (time);

-- tables the synchronisation server is filling
CREATE TABLE tstables (
    tablename TEXT COLLATE RTRIM NOT NULL,
    in_use INTEGER,
    PRIMARY KEY (tablename)
);

-- full synchronisations
CREATE TABLE tsfullsyncs (
    tablename TEXT COLLATE RTRIM,
    starttime TEXT,
    finishtime TEXT
);
CREATE INDEX tsfullsyncs_i1 ON tsfullsyncs (tablename);

-- saved filters of the queue
CREATE TABLE Filters (
    cflt INTEGER PRIMARY KEY,
    seco TEXT COLLATE RTRIM,
    tviw INTEGER,
    fltr TEXT COLLATE RTRIM
);
CREATE INDEX filters_i1 ON Filters (seco, tviw);

-- conditions of the saved filters
CREATE TABLE FilterConditions (
    cflt INTEGER,
    seqn INTEGER,
    cfld INTEGER,
    oper INTEGER,
    valu TEXT COLLATE RTRIM
);
CREATE INDEX filterconditions_i1 ON FilterConditions (cflt);

-- user settings, first table (22 columns, order fixed)
CREATE TABLE tslmt001 (
    seco TEXT COLLATE RTRIM NOT NULL,
    dsca TEXT COLLATE RTRIM,
    vers INTEGER,
    pbst TEXT,
    pbet TEXT,
    tost TEXT,
    toet TEXT,
    uset SMALLINT NOT NULL DEFAULT 0,
    vidt INTEGER,
    vitt INTEGER,
    scse TEXT COLLATE RTRIM,
    sase TEXT COLLATE RTRIM,
    skse TEXT COLLATE RTRIM,
    dspr INTEGER,
    aurf SMALLINT NOT NULL DEFAULT 0,
    rein INTEGER,
    obdc TEXT COLLATE RTRIM,
    abdc TEXT COLLATE RTRIM,
    grid INTEGER,
    plmd INTEGER,
    rlst INTEGER,
    rlen INTEGER,
    PRIMARY KEY (seco)
);

-- user settings, second table (51 columns, order fixed)
CREATE TABLE tslmt002 (
    seco TEXT COLLATE RTRIM NOT NULL,
    vfro SMALLINT NOT NULL DEFAULT 0,
    vplo SMALLINT NOT NULL DEFAULT 0,
    vrlo SMALLINT NOT NULL DEFAULT 0,
    vcmo SMALLINT NOT NULL DEFAULT 0,
    vcoo SMALLINT NOT NULL DEFAULT 0,
    vcao SMALLINT NOT NULL DEFAULT 0,
    vclo SMALLINT NOT NULL DEFAULT 0,
    dsuo TEXT COLLATE RTRIM,
    dsua TEXT COLLATE RTRIM,
    flyn SMALLINT NOT NULL DEFAULT 0,
    flin INTEGER,
    ftna INTEGER,
    fonr INTEGER,
    fonc INTEGER,
    bcna INTEGER,
    cfro INTEGER,
    cplo INTEGER,
    crlo INTEGER,
    ccmo INTEGER,
    ccoo INTEGER,
    ccao INTEGER,
    cclo INTEGER,
    sybl INTEGER,
    syem INTEGER,
    syap INTEGER,
    syaa INTEGER,
    orpo TEXT COLLATE RTRIM,
    acpo TEXT COLLATE RTRIM,
    avse TEXT COLLATE RTRIM,
    cavb TEXT COLLATE RTRIM,
    fint INTEGER,
    tobe TEXT COLLATE RTRIM,
    tobc TEXT COLLATE RTRIM,
    tabe TEXT COLLATE RTRIM,
    tabo TEXT COLLATE RTRIM,
    tpbc TEXT COLLATE RTRIM,
    tpbo TEXT COLLATE RTRIM,
    catm INTEGER,
    cdtm INTEGER,
    cctm INTEGER,
    cjtm INTEGER,
    crtm INTEGER,
    alsk SMALLINT NOT NULL DEFAULT 0,
    cvma INTEGER,
    vmaf INTEGER,
    cvmi INTEGER,
    vmif INTEGER,
    cvmt INTEGER,
    cvmc INTEGER,
    cvst TEXT,
    PRIMARY KEY (seco)
);

-- user settings, third table (23 columns, order fixed)
CREATE TABLE tslmt003 (
    seco TEXT COLLATE RTRIM NOT NULL,
    cfse TEXT COLLATE RTRIM,
    vfrp SMALLINT NOT NULL DEFAULT 0,
    vrlp SMALLINT NOT NULL DEFAULT 0,
    vfip SMALLINT NOT NULL DEFAULT 0,
    vtrp SMALLINT NOT NULL DEFAULT 0,
    vcmp SMALLINT NOT NULL DEFAULT 0,
    crla INTEGER,
    cfrp INTEGER,
    crlp INTEGER,
    cflp INTEGER,
    ctrp INTEGER,
    ccmp INTEGER,
    cpts TEXT COLLATE RTRIM,
    csrp TEXT COLLATE RTRIM,
    bcrs INTEGER,
    bcrv INTEGER,
    bctv INTEGER,
    bcsa INTEGER,
    prsh INTEGER,
    zefpath TEXT COLLATE RTRIM,
    zefEngineMachine TEXT COLLATE RTRIM,
    vxpa TEXT COLLATE RTRIM,
    PRIMARY KEY (seco)
);
