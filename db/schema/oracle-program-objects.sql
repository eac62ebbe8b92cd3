-- Objects the planning board needs in an Oracle ERP database beyond the ERP's own tables.
-- Run once, as the owner of the ERP schema, with SQL*Plus or SQLcl; leave out the
-- statements of objects that already exist. The column order of the tables is part of
-- the contract: the program reads their rows by position.
--
-- A new saved filter takes its id from the sequence Filters_cflt ("SELECT
-- Filters_cflt.NEXTVAL FROM DUAL") and inserts it with the row, so the sequence must exist
-- before the first filter is saved. When Filters already holds rows, start the sequence
-- above their largest id (see the administrator notes in the README).

-- ids of new saved filters
CREATE SEQUENCE Filters_cflt START WITH 1 INCREMENT BY 1 NOCYCLE;

-- saved filters of the queue
CREATE TABLE Filters (
    cflt NUMBER(10) NOT NULL,
    seco VARCHAR2(10),
    tviw NUMBER(10),
    fltr VARCHAR2(30),
    CONSTRAINT filters_pk PRIMARY KEY (cflt)
);
CREATE INDEX filters_i1 ON Filters (seco, tviw);

-- conditions of the saved filters
CREATE TABLE FilterConditions (
    cflt NUMBER(10),
    seqn NUMBER(10),
    cfld NUMBER(10),
    oper NUMBER(10),
    valu VARCHAR2(30)
);
CREATE INDEX filterconditions_i1 ON FilterConditions (cflt);

-- user settings, first table (22 columns, order fixed)
CREATE TABLE tslmt001 (
    seco VARCHAR2(10) NOT NULL,
    dsca VARCHAR2(30),
    vers NUMBER(10),
    pbst DATE,
    pbet DATE,
    tost DATE,
    toet DATE,
    uset NUMBER(5) DEFAULT 0 NOT NULL,
    vidt NUMBER(10),
    vitt NUMBER(10),
    scse VARCHAR2(1200),
    sase VARCHAR2(1200),
    skse VARCHAR2(1200),
    dspr NUMBER(10),
    aurf NUMBER(5) DEFAULT 0 NOT NULL,
    rein NUMBER(10),
    obdc VARCHAR2(3),
    abdc VARCHAR2(3),
    grid NUMBER(10),
    plmd NUMBER(10),
    rlst NUMBER(10),
    rlen NUMBER(10),
    PRIMARY KEY (seco)
);

-- user settings, second table (51 columns, order fixed)
CREATE TABLE tslmt002 (
    seco VARCHAR2(10) NOT NULL,
    vfro NUMBER(5) DEFAULT 0 NOT NULL,
    vplo NUMBER(5) DEFAULT 0 NOT NULL,
    vrlo NUMBER(5) DEFAULT 0 NOT NULL,
    vcmo NUMBER(5) DEFAULT 0 NOT NULL,
    vcoo NUMBER(5) DEFAULT 0 NOT NULL,
    vcao NUMBER(5) DEFAULT 0 NOT NULL,
    vclo NUMBER(5) DEFAULT 0 NOT NULL,
    dsuo VARCHAR2(3),
    dsua VARCHAR2(3),
    flyn NUMBER(5) DEFAULT 0 NOT NULL,
    flin NUMBER(10),
    ftna NUMBER(10),
    fonr NUMBER(10),
    fonc NUMBER(10),
    bcna NUMBER(10),
    cfro NUMBER(10),
    cplo NUMBER(10),
    crlo NUMBER(10),
    ccmo NUMBER(10),
    ccoo NUMBER(10),
    ccao NUMBER(10),
    cclo NUMBER(10),
    sybl NUMBER(10),
    syem NUMBER(10),
    syap NUMBER(10),
    syaa NUMBER(10),
    orpo VARCHAR2(76),
    acpo VARCHAR2(78),
    avse VARCHAR2(1200),
    cavb VARCHAR2(1200),
    fint NUMBER(10),
    tobe VARCHAR2(72),
    tobc VARCHAR2(72),
    tabe VARCHAR2(74),
    tabo VARCHAR2(74),
    tpbc VARCHAR2(44),
    tpbo VARCHAR2(44),
    catm NUMBER(10),
    cdtm NUMBER(10),
    cctm NUMBER(10),
    cjtm NUMBER(10),
    crtm NUMBER(10),
    alsk NUMBER(5) DEFAULT 0 NOT NULL,
    cvma NUMBER(10),
    vmaf NUMBER(10),
    cvmi NUMBER(10),
    vmif NUMBER(10),
    cvmt NUMBER(10),
    cvmc NUMBER(10),
    cvst DATE,
    PRIMARY KEY (seco)
);

-- user settings, third table (23 columns, order fixed)
CREATE TABLE tslmt003 (
    seco VARCHAR2(10) NOT NULL,
    cfse VARCHAR2(8),
    vfrp NUMBER(5) DEFAULT 0 NOT NULL,
    vrlp NUMBER(5) DEFAULT 0 NOT NULL,
    vfip NUMBER(5) DEFAULT 0 NOT NULL,
    vtrp NUMBER(5) DEFAULT 0 NOT NULL,
    vcmp NUMBER(5) DEFAULT 0 NOT NULL,
    crla NUMBER(10),
    cfrp NUMBER(10),
    crlp NUMBER(10),
    cflp NUMBER(10),
    ctrp NUMBER(10),
    ccmp NUMBER(10),
    cpts VARCHAR2(1200),
    csrp VARCHAR2(1200),
    bcrs NUMBER(10),
    bcrv NUMBER(10),
    bctv NUMBER(10),
    bcsa NUMBER(10),
    prsh NUMBER(10),
    zefpath VARCHAR2(254),
    zefEngineMachine VARCHAR2(254),
    vxpa VARCHAR2(199),
    PRIMARY KEY (seco)
);
