-- ERP tables of the service module on PostgreSQL.
-- Column order is part of the contract: several queries select every column of a table
-- and read the row by position. Flags are SMALLINT 0/1; times are timestamps without
-- zone (audit times hold UTC). Names are unquoted, so they fold to lower case just as
-- the unquoted names in the statements do.
-- National literals (N'...') compare as character(n), blank-padded as on the ERP's own
-- server; the *_n indexes serve those comparisons on the key columns.

-- ERP parameters: the company number
CREATE TABLE tsparameters (
    comp INTEGER,
    nama VARCHAR(35),
    cntr VARCHAR(3),
    ccur VARCHAR(3)
);

-- service types
CREATE TABLE tsmdm030 (
    cstp VARCHAR(3) NOT NULL,
    dsca VARCHAR(30),
    dscb VARCHAR(50),
    cwoc VARCHAR(6),
    bill SMALLINT NOT NULL DEFAULT 0,
    pric SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (cstp)
);

-- priority time scales
CREATE TABLE tsclm024 (
    sltt DOUBLE PRECISION NOT NULL,
    dsca VARCHAR(30),
    clor INTEGER,
    PRIMARY KEY (sltt)
);

-- response times
CREATE TABLE tsclm020 (
    crtc VARCHAR(3) NOT NULL,
    dsca VARCHAR(30),
    cuni VARCHAR(9),
    rstm DOUBLE PRECISION,
    rptm DOUBLE PRECISION,
    rctm DOUBLE PRECISION,
    PRIMARY KEY (crtc)
);

-- skills
CREATE TABLE tsmdm130 (
    skll VARCHAR(4) NOT NULL,
    dsca VARCHAR(30),
    sklg VARCHAR(3),
    PRIMARY KEY (skll)
);

-- availability types
CREATE TABLE tcccp001 (
    ract VARCHAR(6) NOT NULL,
    dsca VARCHAR(30),
    avai SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (ract)
);

-- service centres
CREATE TABLE tsmdm100 (
    cwoc VARCHAR(6) NOT NULL,
    dsca VARCHAR(30),
    wctp INTEGER,
    cmwc VARCHAR(6),
    ccal VARCHAR(9),
    cadr VARCHAR(9),
    PRIMARY KEY (cwoc)
);

-- service areas
CREATE TABLE tsmdm105 (
    csar VARCHAR(3) NOT NULL,
    dsca VARCHAR(30),
    artp INTEGER,
    cmsa VARCHAR(3),
    cwoc VARCHAR(6),
    PRIMARY KEY (csar)
);
CREATE INDEX tsmdm105_i1 ON tsmdm105 (cwoc);

-- service engineers
CREATE TABLE tsmdm140 (
    emno VARCHAR(6) NOT NULL,
    dsca VARCHAR(35),
    cwoc VARCHAR(6),
    csar VARCHAR(3),
    tele VARCHAR(15),
    mail VARCHAR(40),
    rate DOUBLE PRECISION,
    cpos VARCHAR(6),
    ccal VARCHAR(9),
    cadr VARCHAR(9),
    PRIMARY KEY (emno)
);
CREATE INDEX tsmdm140_i1 ON tsmdm140 (cwoc);
CREATE INDEX tsmdm140_i2 ON tsmdm140 (dsca);

-- skills of the engineers
CREATE TABLE tsmdm135 (
    emno VARCHAR(6) NOT NULL,
    skll VARCHAR(4) NOT NULL,
    levl INTEGER,
    PRIMARY KEY (emno, skll)
);
CREATE INDEX tsmdm135_i1 ON tsmdm135 (skll);
CREATE INDEX tsmdm135_n1 ON tsmdm135 ((emno::bpchar));

-- calendar lines (ustm/uftm and stdt/endt hold the same interval)
CREATE TABLE tcccp030 (
    ccal VARCHAR(9) NOT NULL,
    ract VARCHAR(6),
    ustm TIMESTAMP(0) WITHOUT TIME ZONE NOT NULL,
    uftm TIMESTAMP(0) WITHOUT TIME ZONE NOT NULL,
    ahrs DOUBLE PRECISION,
    stdt TIMESTAMP(0) WITHOUT TIME ZONE,
    endt TIMESTAMP(0) WITHOUT TIME ZONE,
    PRIMARY KEY (ccal, ustm, uftm)
);
CREATE INDEX tcccp030_i1 ON tcccp030 (ccal, ract, stdt);
CREATE INDEX tcccp030_i2 ON tcccp030 (ract);
CREATE INDEX tcccp030_n1 ON tcccp030 ((ccal::bpchar));

-- addresses (7 columns)
CREATE TABLE tccom130 (
    cadr VARCHAR(9) NOT NULL,
    nama VARCHAR(35),
    namc VARCHAR(30),
    hono VARCHAR(10),
    name VARCHAR(30),
    pstc VARCHAR(10),
    ccty VARCHAR(3),
    PRIMARY KEY (cadr)
);

-- configurations
CREATE TABLE tscfg220 (
    ccfg VARCHAR(8) NOT NULL,
    dsca VARCHAR(50),
    ctyp VARCHAR(6),
    cust VARCHAR(9),
    csco VARCHAR(9),
    cwoc VARCHAR(6),
    csar VARCHAR(3),
    stat INTEGER,
    teca VARCHAR(6),
    tecb VARCHAR(6),
    cstp VARCHAR(3),
    tecr VARCHAR(6),
    ityp INTEGER,
    cadr VARCHAR(9),
    inst TIMESTAMP(0) WITHOUT TIME ZONE,
    ofbp VARCHAR(9),
    wrnt TIMESTAMP(0) WITHOUT TIME ZONE,
    cagr VARCHAR(3),
    lati DOUBLE PRECISION,
    lngt DOUBLE PRECISION,
    crdt TIMESTAMP(0) WITHOUT TIME ZONE,
    lmdt TIMESTAMP(0) WITHOUT TIME ZONE,
    cmnt VARCHAR(60),
    serl VARCHAR(20),
    item VARCHAR(30),
    cuni VARCHAR(3),
    telp VARCHAR(10),
    PRIMARY KEY (ccfg)
);
CREATE INDEX tscfg220_i1 ON tscfg220 (cwoc);
CREATE INDEX tscfg220_i2 ON tscfg220 (csar);
CREATE INDEX tscfg220_n1 ON tscfg220 ((ccfg::bpchar));

-- objects of the configurations
CREATE TABLE tscfg200 (
    ccfg VARCHAR(8) NOT NULL,
    crob VARCHAR(50) NOT NULL,
    oseq INTEGER NOT NULL,
    dsca VARCHAR(30),
    item VARCHAR(30),
    serl VARCHAR(20),
    stat INTEGER,
    inst TIMESTAMP(0) WITHOUT TIME ZONE,
    wrnt TIMESTAMP(0) WITHOUT TIME ZONE,
    cpos VARCHAR(10),
    emno VARCHAR(6),
    qana DOUBLE PRECISION,
    cuni VARCHAR(3),
    pcfg VARCHAR(8),
    pcrb VARCHAR(50),
    posq INTEGER,
    levl INTEGER,
    cagr VARCHAR(3),
    crdt TIMESTAMP(0) WITHOUT TIME ZONE,
    lmdt TIMESTAMP(0) WITHOUT TIME ZONE,
    cmnt VARCHAR(60),
    cdel VARCHAR(9),
    sern VARCHAR(20),
    ownr VARCHAR(9),
    mnfc VARCHAR(9),
    mdln VARCHAR(20),
    wght DOUBLE PRECISION,
    volu DOUBLE PRECISION,
    locn VARCHAR(25),
    bldg VARCHAR(20),
    flor VARCHAR(5),
    room VARCHAR(10),
    cost DOUBLE PRECISION,
    ccur VARCHAR(3),
    dprc DOUBLE PRECISION,
    lsvc TIMESTAMP(0) WITHOUT TIME ZONE,
    nsvc TIMESTAMP(0) WITHOUT TIME ZONE,
    ctrt VARCHAR(9),
    runh DOUBLE PRECISION,
    cntr DOUBLE PRECISION,
    mtrd TIMESTAMP(0) WITHOUT TIME ZONE,
    prio INTEGER,
    tagn VARCHAR(9),
    PRIMARY KEY (ccfg, crob, oseq)
);
CREATE INDEX tscfg200_i1 ON tscfg200 (emno);
CREATE INDEX tscfg200_n1 ON tscfg200 ((ccfg::bpchar));

-- service orders (66 columns)
CREATE TABLE tssoc200 (
    orno VARCHAR(9) NOT NULL,
    ccfg VARCHAR(8),
    lcad VARCHAR(9),
    cprj VARCHAR(9),
    ordt TIMESTAMP(0) WITHOUT TIME ZONE,
    osta INTEGER,
    cwoc VARCHAR(6),
    csar VARCHAR(3),
    emno VARCHAR(6),
    cotp VARCHAR(3),
    blyn SMALLINT NOT NULL DEFAULT 0,
    ityn SMALLINT NOT NULL DEFAULT 0,
    crit VARCHAR(6),
    ordu DOUBLE PRECISION,
    tvdu DOUBLE PRECISION,
    pstm TIMESTAMP(0) WITHOUT TIME ZONE,
    pftm TIMESTAMP(0) WITHOUT TIME ZONE,
    estm TIMESTAMP(0) WITHOUT TIME ZONE,
    lftm TIMESTAMP(0) WITHOUT TIME ZONE,
    otim SMALLINT NOT NULL DEFAULT 0,
    appo SMALLINT NOT NULL DEFAULT 0,
    rsrp SMALLINT NOT NULL DEFAULT 0,
    tstm TIMESTAMP(0) WITHOUT TIME ZONE,
    astm TIMESTAMP(0) WITHOUT TIME ZONE,
    aftm TIMESTAMP(0) WITHOUT TIME ZONE,
    ofbp VARCHAR(9),
    cofc VARCHAR(6),
    refa VARCHAR(30),
    refb VARCHAR(20),
    ccur VARCHAR(3),
    oamt DOUBLE PRECISION,
    camt DOUBLE PRECISION,
    cpay VARCHAR(3),
    cdec VARCHAR(3),
    ccty VARCHAR(3),
    cvat VARCHAR(9),
    ccon VARCHAR(9),
    ctel VARCHAR(15),
    crdt TIMESTAMP(0) WITHOUT TIME ZONE,
    lmdt TIMESTAMP(0) WITHOUT TIME ZONE,
    csco VARCHAR(9),
    csqu VARCHAR(9),
    ccll VARCHAR(9),
    cstp VARCHAR(3),
    crtc VARCHAR(3),
    prpr INTEGER,
    cupr INTEGER,
    obpr INTEGER,
    cprl VARCHAR(10),
    cstn VARCHAR(10),
    cmnt VARCHAR(60),
    txta INTEGER,
    txtb INTEGER,
    itbp VARCHAR(9),
    stbp VARCHAR(9),
    pfbp VARCHAR(9),
    cdel VARCHAR(9),
    clog VARCHAR(9),
    dldt TIMESTAMP(0) WITHOUT TIME ZONE,
    ccdt TIMESTAMP(0) WITHOUT TIME ZONE,
    emer SMALLINT NOT NULL DEFAULT 0,
    crep VARCHAR(6),
    ract TIMESTAMP(0) WITHOUT TIME ZONE,
    ofna VARCHAR(35),
    stna VARCHAR(35),
    cusr VARCHAR(12),
    PRIMARY KEY (orno)
);
CREATE INDEX tssoc200_i1 ON tssoc200 (ccfg);
CREATE INDEX tssoc200_i2 ON tssoc200 (cwoc, osta);
CREATE INDEX tssoc200_i3 ON tssoc200 (emno);
CREATE INDEX tssoc200_i4 ON tssoc200 (pstm);
CREATE INDEX tssoc200_n1 ON tssoc200 ((orno::bpchar));

-- service activities (53 columns)
CREATE TABLE tssoc210 (
    orno VARCHAR(9) NOT NULL,
    acln INTEGER NOT NULL,
    crac VARCHAR(8),
    dsca VARCHAR(30),
    cstp VARCHAR(3),
    cwoc VARCHAR(6),
    cagr VARCHAR(3),
    ccfg VARCHAR(8),
    crob VARCHAR(50),
    oseq INTEGER,
    item VARCHAR(30),
    serl VARCHAR(20),
    csar VARCHAR(3),
    ccll VARCHAR(9),
    cpos VARCHAR(10),
    refa VARCHAR(30),
    crep VARCHAR(6),
    crtc VARCHAR(3),
    prpr INTEGER,
    cupr INTEGER,
    obpr INTEGER,
    cprl VARCHAR(10),
    cstn VARCHAR(10),
    ccot VARCHAR(6),
    cspa VARCHAR(9),
    cspc VARCHAR(9),
    aseq INTEGER,
    ityn SMALLINT NOT NULL DEFAULT 0,
    asta INTEGER,
    skla VARCHAR(4),
    sklb VARCHAR(4),
    sklc VARCHAR(4),
    emno VARCHAR(6),
    crit VARCHAR(6),
    estc DOUBLE PRECISION,
    actc DOUBLE PRECISION,
    ccur VARCHAR(3),
    cmnt VARCHAR(60),
    txta INTEGER,
    crdt TIMESTAMP(0) WITHOUT TIME ZONE,
    lmdt TIMESTAMP(0) WITHOUT TIME ZONE,
    otim SMALLINT NOT NULL DEFAULT 0,
    rsrp SMALLINT NOT NULL DEFAULT 0,
    tvdu DOUBLE PRECISION,
    acdu DOUBLE PRECISION,
    appo SMALLINT NOT NULL DEFAULT 0,
    pstm TIMESTAMP(0) WITHOUT TIME ZONE,
    pftm TIMESTAMP(0) WITHOUT TIME ZONE,
    estm TIMESTAMP(0) WITHOUT TIME ZONE,
    lftm TIMESTAMP(0) WITHOUT TIME ZONE,
    astm TIMESTAMP(0) WITHOUT TIME ZONE,
    aftm TIMESTAMP(0) WITHOUT TIME ZONE,
    cusr VARCHAR(12),
    PRIMARY KEY (orno, acln)
);
CREATE INDEX tssoc210_i1 ON tssoc210 (ccfg, crob, oseq);
CREATE INDEX tssoc210_i2 ON tssoc210 (asta);
CREATE INDEX tssoc210_i3 ON tssoc210 (pstm);
CREATE INDEX tssoc210_n1 ON tssoc210 ((orno::bpchar), acln);

-- assignment lines of the activities
CREATE TABLE tssoc206 (
    orno VARCHAR(9) NOT NULL,
    asln INTEGER NOT NULL,
    acln INTEGER,
    emno VARCHAR(6),
    dltm TIMESTAMP(0) WITHOUT TIME ZONE,
    actm TIMESTAMP(0) WITHOUT TIME ZONE,
    rjtm TIMESTAMP(0) WITHOUT TIME ZONE,
    pstm TIMESTAMP(0) WITHOUT TIME ZONE,
    pftm TIMESTAMP(0) WITHOUT TIME ZONE,
    astm TIMESTAMP(0) WITHOUT TIME ZONE,
    aftm TIMESTAMP(0) WITHOUT TIME ZONE,
    jctm TIMESTAMP(0) WITHOUT TIME ZONE,
    ltct TIMESTAMP(0) WITHOUT TIME ZONE,
    rmrk VARCHAR(60),
    PRIMARY KEY (orno, asln)
);
CREATE INDEX tssoc206_i1 ON tssoc206 (orno, acln);
CREATE INDEX tssoc206_i2 ON tssoc206 (emno);
CREATE INDEX tssoc206_n1 ON tssoc206 ((orno::bpchar), acln);

-- planned activities (36 columns)
CREATE TABLE tsspc200 (
    ccfg VARCHAR(8) NOT NULL,
    crac VARCHAR(8) NOT NULL,
    aseq INTEGER NOT NULL,
    dsca VARCHAR(30),
    cpln VARCHAR(9),
    cagr VARCHAR(3),
    cstp VARCHAR(3),
    cwoc VARCHAR(6),
    csar VARCHAR(3),
    crob VARCHAR(50),
    oseq INTEGER,
    esct TIMESTAMP(0) WITHOUT TIME ZONE,
    psct TIMESTAMP(0) WITHOUT TIME ZONE,
    pfct TIMESTAMP(0) WITHOUT TIME ZONE,
    lfct TIMESTAMP(0) WITHOUT TIME ZONE,
    plst TIMESTAMP(0) WITHOUT TIME ZONE,
    intv INTEGER,
    iuni INTEGER,
    adur DOUBLE PRECISION,
    trtm DOUBLE PRECISION,
    skla VARCHAR(4),
    sklb VARCHAR(4),
    sklc VARCHAR(4),
    emno VARCHAR(6),
    appo SMALLINT NOT NULL DEFAULT 0,
    stat INTEGER,
    crtc VARCHAR(3),
    prpr INTEGER,
    ccll VARCHAR(9),
    cmnt VARCHAR(60),
    crdt TIMESTAMP(0) WITHOUT TIME ZONE,
    lmdt TIMESTAMP(0) WITHOUT TIME ZONE,
    trdt TIMESTAMP(0) WITHOUT TIME ZONE,
    orno VARCHAR(9),
    acln INTEGER,
    cusr VARCHAR(12),
    PRIMARY KEY (ccfg, crac, aseq)
);
CREATE INDEX tsspc200_i1 ON tsspc200 (orno, acln);
CREATE INDEX tsspc200_i2 ON tsspc200 (psct);
CREATE INDEX tsspc200_n1 ON tsspc200 ((ccfg::bpchar));

-- audit rows of tssoc200 (UTC times)
CREATE TABLE tssoc200_audit (
    orno VARCHAR(9) NOT NULL,
    time TIMESTAMP(0) WITHOUT TIME ZONE,
    action VARCHAR(1),
    PRIMARY KEY (orno)
);
CREATE INDEX tssoc200_audit_i1 ON tssoc200_audit (time);
CREATE INDEX tssoc200_audit_n1 ON tssoc200_audit ((orno::bpchar));

-- audit rows of tssoc210 (UTC times)
CREATE TABLE tssoc210_audit (
    orno VARCHAR(9) NOT NULL,
    acln INTEGER NOT NULL,
    time TIMESTAMP(0) WITHOUT TIME ZONE,
    action VARCHAR(1),
    PRIMARY KEY (orno, acln)
);
CREATE INDEX tssoc210_audit_i1 ON tssoc210_audit (time);
CREATE INDEX tssoc210_audit_n1 ON tssoc210_audit ((orno::bpchar), acln);

-- audit rows of tssoc206 (UTC times)
CREATE TABLE tssoc206_audit (
    orno VARCHAR(9),
    asln INTEGER,
    acln INTEGER,
    time TIMESTAMP(0) WITHOUT TIME ZONE,
    action VARCHAR(1)
);
CREATE INDEX tssoc206_audit_i1 ON tssoc206_audit (orno, asln, acln);
CREATE INDEX tssoc206_audit_i2 ON tssoc206_audit (time);
CREATE INDEX tssoc206_audit_n1 ON tssoc206_audit ((orno::bpchar), asln);

-- tables the synchronisation server is filling
CREATE TABLE tstables (
    tablename VARCHAR(30) NOT NULL,
    in_use INTEGER,
    PRIMARY KEY (tablename)
);

-- full synchronisations
CREATE TABLE tsfullsyncs (
    tablename VARCHAR(30),
    starttime TIMESTAMP(0) WITHOUT TIME ZONE,
    finishtime TIMESTAMP(0) WITHOUT TIME ZONE
);
CREATE INDEX tsfullsyncs_i1 ON tsfullsyncs (tablename);

-- saved filters of the queue
CREATE TABLE Filters (
    cflt INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    seco VARCHAR(10),
    tviw INTEGER,
    fltr VARCHAR(30)
);
CREATE INDEX filters_i1 ON Filters (seco, tviw);
CREATE INDEX filters_n1 ON Filters ((seco::bpchar));

-- conditions of the saved filters
CREATE TABLE FilterConditions (
    cflt INTEGER,
    seqn INTEGER,
    cfld INTEGER,
    oper INTEGER,
    valu VARCHAR(30)
);
CREATE INDEX filterconditions_i1 ON FilterConditions (cflt);

-- user settings, first table (22 columns, order fixed)
CREATE TABLE tslmt001 (
    seco VARCHAR(10) NOT NULL,
    dsca VARCHAR(30),
    vers INTEGER,
    pbst TIMESTAMP(0) WITHOUT TIME ZONE,
    pbet TIMESTAMP(0) WITHOUT TIME ZONE,
    tost TIMESTAMP(0) WITHOUT TIME ZONE,
    toet TIMESTAMP(0) WITHOUT TIME ZONE,
    uset SMALLINT NOT NULL DEFAULT 0,
    vidt INTEGER,
    vitt INTEGER,
    scse VARCHAR(1200),
    sase VARCHAR(1200),
    skse VARCHAR(1200),
    dspr INTEGER,
    aurf SMALLINT NOT NULL DEFAULT 0,
    rein INTEGER,
    obdc VARCHAR(3),
    abdc VARCHAR(3),
    grid INTEGER,
    plmd INTEGER,
    rlst INTEGER,
    rlen INTEGER,
    PRIMARY KEY (seco)
);
CREATE INDEX tslmt001_n1 ON tslmt001 ((seco::bpchar));

-- user settings, second table (51 columns, order fixed)
CREATE TABLE tslmt002 (
    seco VARCHAR(10) NOT NULL,
    vfro SMALLINT NOT NULL DEFAULT 0,
    vplo SMALLINT NOT NULL DEFAULT 0,
    vrlo SMALLINT NOT NULL DEFAULT 0,
    vcmo SMALLINT NOT NULL DEFAULT 0,
    vcoo SMALLINT NOT NULL DEFAULT 0,
    vcao SMALLINT NOT NULL DEFAULT 0,
    vclo SMALLINT NOT NULL DEFAULT 0,
    dsuo VARCHAR(3),
    dsua VARCHAR(3),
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
    orpo VARCHAR(76),
    acpo VARCHAR(78),
    avse VARCHAR(1200),
    cavb VARCHAR(1200),
    fint INTEGER,
    tobe VARCHAR(72),
    tobc VARCHAR(72),
    tabe VARCHAR(74),
    tabo VARCHAR(74),
    tpbc VARCHAR(44),
    tpbo VARCHAR(44),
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
    cvst TIMESTAMP(0) WITHOUT TIME ZONE,
    PRIMARY KEY (seco)
);
CREATE INDEX tslmt002_n1 ON tslmt002 ((seco::bpchar));

-- user settings, third table (23 columns, order fixed)
CREATE TABLE tslmt003 (
    seco VARCHAR(10) NOT NULL,
    cfse VARCHAR(8),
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
    cpts VARCHAR(1200),
    csrp VARCHAR(1200),
    bcrs INTEGER,
    bcrv INTEGER,
    bctv INTEGER,
    bcsa INTEGER,
    prsh INTEGER,
    zefpath VARCHAR(254),
    zefEngineMachine VARCHAR(254),
    vxpa VARCHAR(199),
    PRIMARY KEY (seco)
);
CREATE INDEX tslmt003_n1 ON tslmt003 ((seco::bpchar));
