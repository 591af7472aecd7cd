-- Several workstations on one server. Each connection keeps its own rows
-- of the work tables and its own report parameters: the rows live in a
-- base table `<name>_pracoviska` with the connection's id in `Spojenie`, and
-- the name the program uses is a view of the connection's own rows (its
-- inserts get the id by default, its deletes and updates reach only its
-- rows). The program clears the rows of connections that have ended when
-- it starts. Installation-wide data (own farms with their reported
-- periods, histories) stay shared tables.
--
-- Loaded after 01 and 02 on installation and again over an installation
-- of an older version (the program does so at start when `irpar` is not a
-- view yet): every step creates or converts only what is missing, so a load
-- that was interrupted can run again. The work rows are selections of the
-- moment and are not carried over; the parameters row is.
--
-- The tables that the program drops and creates itself (pohybymax,
-- Pohyby07Por02, RegZvPom, KravyPom, KravyPom2, KravyPom3) are temporary
-- tables of the connection; the shared copies an older version left are
-- dropped (pohybymax stays, empty, because it is read before its first
-- rebuild).

SET NAMES utf8mb4 COLLATE utf8mb4_slovak_ci;

DROP TABLE IF EXISTS kravypom, kravypom2, kravypom3, pohyby07por02, regzvpom;

-- The individual register numbers its lines from 1 on every rebuild
-- (riadok). Aria counts an AUTO_INCREMENT that follows Spojenie in the key
-- per connection, from the highest number the connection holds, so an
-- emptied selection starts at 1 again. The table is rebuilt from the
-- movements and needs no transactions.
CREATE TABLE IF NOT EXISTS pohyby18por01_pracoviska (
  Spojenie   bigint unsigned NOT NULL DEFAULT CONNECTION_ID(),
  riadok     int NOT NULL AUTO_INCREMENT,
  CisFarmy   varchar(6)  DEFAULT NULL,
  ZVStat     varchar(2)  DEFAULT NULL,
  JCNARV     varchar(12) DEFAULT NULL,
  DatNar     date        DEFAULT NULL,
  PopisPohl  varchar(7)  DEFAULT NULL,
  PL1        varchar(2)  DEFAULT NULL,
  pk1        float(4,1)  DEFAULT NULL,
  PL2        varchar(2)  DEFAULT NULL,
  pk2        float(4,1)  DEFAULT NULL,
  PL3        varchar(2)  DEFAULT NULL,
  pk3        float(4,1)  DEFAULT NULL,
  PL4        varchar(2)  DEFAULT NULL,
  pk4        float(4,1)  DEFAULT NULL,
  pl5        varchar(2)  DEFAULT NULL,
  kodfarby   varchar(2)  DEFAULT NULL,
  KodPKrvi   varchar(2)  DEFAULT NULL,
  DojcKr     varchar(1)  DEFAULT NULL,
  Dojnica    varchar(1)  DEFAULT NULL,
  DatUdal    date        DEFAULT NULL,
  POCisFarmy varchar(6)  DEFAULT NULL,
  POStat     varchar(2)  DEFAULT NULL,
  ODatUdal   date        DEFAULT NULL,
  OFarma     varchar(6)  DEFAULT NULL,
  OStat      varchar(2)  DEFAULT NULL,
  OPoznamka  varchar(22) DEFAULT NULL,
  Mastat     varchar(2)  DEFAULT NULL,
  MaJCNARV   varchar(12) DEFAULT NULL,
  OtStat     varchar(2)  DEFAULT NULL,
  OtJCNARV   varchar(12) DEFAULT NULL,
  otlinia    varchar(3)  DEFAULT NULL,
  otregister smallint    DEFAULT NULL,
  Poznamka   varchar(22) DEFAULT NULL,
  DatumEvid  datetime    DEFAULT NULL,
  Kod        varchar(2)  DEFAULT NULL,
  PRIMARY KEY (Spojenie, riadok),
  KEY pohyby18por01_zviera (ZVStat, JCNARV)
) ENGINE=Aria TRANSACTIONAL=0 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;
-- Each work table: its base table (made like the old table, with the
-- connection's id first), the old table dropped, the view of the
-- connection's rows with every other column in the table's order.
DELIMITER //
BEGIN NOT ATOMIC
  FOR t IN (SELECT 'pohybypom' AS meno UNION ALL SELECT 'pohyby03por01' UNION ALL SELECT 'pohyby06por01'
            UNION ALL SELECT 'pohyby09por01' UNION ALL SELECT 'pohyby18por01' UNION ALL SELECT 'zozmaj') DO
    IF (SELECT TABLE_TYPE FROM information_schema.TABLES
        WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = t.meno) = 'BASE TABLE' THEN
      EXECUTE IMMEDIATE CONCAT('CREATE TABLE IF NOT EXISTS ', t.meno, '_pracoviska LIKE ', t.meno);
    END IF;
    EXECUTE IMMEDIATE CONCAT('ALTER TABLE ', t.meno, '_pracoviska ',
                             'ADD COLUMN IF NOT EXISTS Spojenie bigint unsigned NOT NULL DEFAULT CONNECTION_ID() FIRST, ',
                             'ADD KEY IF NOT EXISTS ', t.meno, '_spojenie (Spojenie)');
    IF (SELECT TABLE_TYPE FROM information_schema.TABLES
        WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = t.meno) = 'BASE TABLE' THEN
      EXECUTE IMMEDIATE CONCAT('DROP TABLE ', t.meno);
    END IF;
    SET @pohlad = (SELECT CONCAT('CREATE OR REPLACE SQL SECURITY INVOKER VIEW ', t.meno, ' AS SELECT ',
                                 GROUP_CONCAT('`', COLUMN_NAME, '`' ORDER BY ORDINAL_POSITION),
                                 ' FROM ', t.meno, '_pracoviska WHERE Spojenie = CONNECTION_ID() WITH CHECK OPTION')
                   FROM information_schema.COLUMNS
                   WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = CONCAT(t.meno, '_pracoviska')
                     AND COLUMN_NAME <> 'Spojenie');
    EXECUTE IMMEDIATE @pohlad;
  END FOR;
END//
DELIMITER ;

-- ---------------------------------------------------------------------
-- Parameters. The row with Spojenie 0 is the installation's (the titles
-- Typ_Zv, HlasDo, and the current farm and report parameters a workstation
-- starts with the first time); every connection works on its own row,
-- which the program makes at start from the installation's row and what
-- its user last kept in `pracoviska`. jediny holds each connection to one
-- row (every report view joins irpar).
-- ---------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS irpar_pracoviska (
  Spojenie   bigint unsigned NOT NULL DEFAULT CONNECTION_ID(),
  Pouzivatel varchar(200) NOT NULL DEFAULT (CURRENT_USER()),
  IRPar_ID   int NOT NULL DEFAULT 0,
  CisFarmy   varchar(6) DEFAULT NULL,
  Typ_Zv     char(1)    DEFAULT '1',
  HlasDo     datetime   DEFAULT NULL,
  TypHlas    smallint   DEFAULT 0,
  PomHlasOd  datetime   DEFAULT NULL,
  PomHlasDo  datetime   DEFAULT NULL,
  KodUdal    varchar(2) DEFAULT '',
  jediny     tinyint    NOT NULL DEFAULT 1,
  PRIMARY KEY (Spojenie, jediny),
  CONSTRAINT irpar_jediny_riadok CHECK (jediny = 1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- What each user (workstation) last worked with: the current farm and the
-- change report's parameters, kept from every change of its row (a row
-- only made, as by a new load of 01_tabulky.sql, changes nothing here).
CREATE TABLE IF NOT EXISTS pracoviska (
  Pouzivatel varchar(200) NOT NULL,
  IRPar_ID   int        DEFAULT NULL,
  CisFarmy   varchar(6) DEFAULT NULL,
  TypHlas    smallint   DEFAULT NULL,
  PomHlasOd  datetime   DEFAULT NULL,
  PomHlasDo  datetime   DEFAULT NULL,
  KodUdal    varchar(2) DEFAULT NULL,
  PRIMARY KEY (Pouzivatel)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

CREATE OR REPLACE TRIGGER irpar_pracoviska_zmena AFTER UPDATE ON irpar_pracoviska FOR EACH ROW
  INSERT INTO pracoviska (Pouzivatel, IRPar_ID, CisFarmy, TypHlas, PomHlasOd, PomHlasDo, KodUdal)
  SELECT NEW.Pouzivatel, NEW.IRPar_ID, NEW.CisFarmy, NEW.TypHlas, NEW.PomHlasOd, NEW.PomHlasDo, NEW.KodUdal
  FROM DUAL WHERE NEW.Spojenie <> 0
  ON DUPLICATE KEY UPDATE IRPar_ID = NEW.IRPar_ID, CisFarmy = NEW.CisFarmy, TypHlas = NEW.TypHlas,
                          PomHlasOd = NEW.PomHlasOd, PomHlasDo = NEW.PomHlasDo, KodUdal = NEW.KodUdal;

-- The installation's row is the row an older version kept.
DELIMITER //
BEGIN NOT ATOMIC
  IF (SELECT TABLE_TYPE FROM information_schema.TABLES
      WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'irpar') = 'BASE TABLE' THEN
    INSERT IGNORE INTO irpar_pracoviska (Spojenie, Pouzivatel, IRPar_ID, CisFarmy, Typ_Zv, HlasDo, TypHlas,
                                         PomHlasOd, PomHlasDo, KodUdal)
      SELECT 0, '', IRPar_ID, CisFarmy, Typ_Zv, HlasDo, TypHlas, PomHlasOd, PomHlasDo, KodUdal FROM irpar LIMIT 1;
    DROP TABLE irpar;
  END IF;
END//
DELIMITER ;
INSERT IGNORE INTO irpar_pracoviska (Spojenie, Pouzivatel) VALUES (0, '');
-- Last: the program takes an installation whose irpar is a view as converted.
CREATE OR REPLACE SQL SECURITY INVOKER VIEW irpar AS
  SELECT IRPar_ID, CisFarmy, Typ_Zv, HlasDo, TypHlas, PomHlasOd, PomHlasDo, KodUdal, jediny
  FROM irpar_pracoviska WHERE Spojenie = CONNECTION_ID() WITH CHECK OPTION;
