-- Case database of Vestorin: the respondents, one table of periods per calendar domain and the
-- health screening answers. Plain rowid tables without keys: the program identifies rows by its
-- own criteria and enforces no uniqueness. Text-compared keys (SampleID, EIndex, PerNum, JobNum,
-- PosNum, Diagnose, Type) are TEXT columns, so a number written into them is stored as its digits;
-- SIndex is INTEGER so that periods sort by start cell numerically. Dates are ISO "yyyy-MM-dd" text.

-- One row per case, filled outside the program; the program writes only the interviewer's fields.
CREATE TABLE tblRespondent (
    SampleID  TEXT,
    FName     TEXT,
    LName     TEXT,
    Address   TEXT,
    City      TEXT,
    State     TEXT,
    Zip       TEXT,
    IWID      TEXT,
    IWName    TEXT,
    IWDate    TEXT,
    STime     TEXT,
    LanETime  TEXT,
    ETime     TEXT
);

CREATE TABLE tblLandmark (
    SampleID  TEXT,
    SYear     TEXT,
    SMonth    TEXT,
    SBy3rd    TEXT,
    SDay      TEXT,
    EYear     TEXT,
    EMonth    TEXT,
    Eby3rd    TEXT,
    EDay      TEXT,
    DD        REAL,
    WW        REAL,
    MM        REAL,
    YY        REAL,
    Event     TEXT,
    Note      TEXT,
    SIndex    INTEGER,
    EIndex    TEXT,
    cSDate    DATE,
    cEDate    DATE
);

CREATE TABLE tblAddress (
    SampleID  TEXT,
    SYear     TEXT,
    SMonth    TEXT,
    SBy3rd    TEXT,
    SDay      TEXT,
    EYear     TEXT,
    EMonth    TEXT,
    Eby3rd    TEXT,
    EDay      TEXT,
    DD        REAL,
    WW        REAL,
    MM        REAL,
    YY        REAL,
    Address   TEXT,
    City      TEXT,
    State     TEXT,
    Zip       TEXT,
    Note      TEXT,
    SIndex    INTEGER,
    EIndex    TEXT,
    cSDate    DATE,
    cEDate    DATE
);

CREATE TABLE tblHHComposition (
    SampleID  TEXT,
    PerNum    TEXT,
    SYear     TEXT,
    SMonth    TEXT,
    SBy3rd    TEXT,
    SDay      TEXT,
    EYear     TEXT,
    EMonth    TEXT,
    Eby3rd    TEXT,
    EDay      TEXT,
    DD        REAL,
    WW        REAL,
    MM        REAL,
    YY        REAL,
    SMarker   TEXT,
    EMarker   TEXT,
    FName     TEXT,
    LName     TEXT,
    Age       REAL,
    CurAge    REAL,
    Note      TEXT,
    SIndex    INTEGER,
    EIndex    TEXT,
    cSDate    DATE,
    cEDate    DATE
);

-- PosNum is written as the text "1" by New Job and as an integer by a lane click; a TEXT column
-- stores both as the same digits.
CREATE TABLE tblEmployment (
    SampleID   TEXT,
    JobNum     TEXT,
    PosNum     TEXT,
    SYear      TEXT,
    SMonth     TEXT,
    SBy3rd     TEXT,
    SDay       TEXT,
    EYear      TEXT,
    EMonth     TEXT,
    Eby3rd     TEXT,
    EDay       TEXT,
    DD         REAL,
    WW         REAL,
    MM         REAL,
    YY         REAL,
    SMarker    TEXT,
    EMarker    TEXT,
    PayType    TEXT,
    RatePer    TEXT,
    HoursPer   TEXT,
    Employer   TEXT,
    Occupation TEXT,
    PayRate    REAL,
    Hours      REAL,
    Note       TEXT,
    SIndex     INTEGER,
    EIndex     TEXT,
    cSDate     DATE,
    cEDate     DATE
);

-- Type: "Looking" or "Not Looking".
CREATE TABLE tblUnemployment (
    SampleID  TEXT,
    Type      TEXT,
    SYear     TEXT,
    SMonth    TEXT,
    SBy3rd    TEXT,
    SDay      TEXT,
    EYear     TEXT,
    EMonth    TEXT,
    Eby3rd    TEXT,
    EDay      TEXT,
    DD        REAL,
    WW        REAL,
    MM        REAL,
    YY        REAL,
    Note      TEXT,
    SIndex    INTEGER,
    EIndex    TEXT,
    cSDate    DATE,
    cEDate    DATE
);

-- Type: "Vacation", "Strike", "Laid Off", "Self" or "Other".
CREATE TABLE tblTimeAway (
    SampleID  TEXT,
    Type      TEXT,
    SYear     TEXT,
    SMonth    TEXT,
    SBy3rd    TEXT,
    SDay      TEXT,
    EYear     TEXT,
    EMonth    TEXT,
    Eby3rd    TEXT,
    EDay      TEXT,
    DD        REAL,
    WW        REAL,
    MM        REAL,
    YY        REAL,
    Note      TEXT,
    SIndex    INTEGER,
    EIndex    TEXT,
    cSDate    DATE,
    cEDate    DATE
);

-- Health events carry no durations and no note. Diagnose: "HBP", "HBS", "CAN", "CLD";
-- Type: "S", "M", "H", "V", "O". NumOfOcc holds the count as typed; Better-Worst "1", "2" or Null.
CREATE TABLE tblHealth (
    SampleID       TEXT,
    Diagnose       TEXT,
    Type           TEXT,
    SYear          TEXT,
    SMonth         TEXT,
    SBy3rd         TEXT,
    SDay           TEXT,
    EYear          TEXT,
    EMonth         TEXT,
    Eby3rd         TEXT,
    EDay           TEXT,
    NumOfOcc       TEXT,
    "Better-Worst" TEXT,
    SIndex         INTEGER,
    EIndex         TEXT,
    cSDate         DATE,
    cEDate         DATE
);

-- The four screening answers of a case: 1 Yes, 0 otherwise.
CREATE TABLE tblHealthQ (
    SampleID  TEXT,
    HBP       INTEGER,
    HBS       INTEGER,
    CAN       INTEGER,
    CLD       INTEGER
);

CREATE INDEX idxRespondentSampleID    ON tblRespondent (SampleID);
CREATE INDEX idxLandmarkSampleID      ON tblLandmark (SampleID);
CREATE INDEX idxAddressSampleID       ON tblAddress (SampleID);
CREATE INDEX idxHHCompositionSampleID ON tblHHComposition (SampleID);
CREATE INDEX idxEmploymentSampleID    ON tblEmployment (SampleID);
CREATE INDEX idxUnemploymentSampleID  ON tblUnemployment (SampleID);
CREATE INDEX idxTimeAwaySampleID      ON tblTimeAway (SampleID);
CREATE INDEX idxHealthSampleID        ON tblHealth (SampleID);
CREATE INDEX idxHealthQSampleID       ON tblHealthQ (SampleID);
