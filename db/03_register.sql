-- VuradeDE database: what the main window reads from the register fast on
-- a big herd: the ear tags read from their end, for the search by the last
-- digits of an ear tag, and each farm's animals for the tree. Like the other
-- scripts it creates only what is missing, so it also brings an existing
-- database up to date.
--
-- JCNARVOtocene is the ear-tag number reversed and kept by the server on
-- every insert and update; its index finds "ends with 1234" as "starts
-- with 4321". The column is invisible: SELECT * and INSERT without a column
-- list see the register as before.

SET NAMES utf8mb4 COLLATE utf8mb4_slovak_ci;

ALTER TABLE RegZv ADD COLUMN IF NOT EXISTS
  JCNARVOtocene varchar(12) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin
  AS (REVERSE(JCNARV)) PERSISTENT INVISIBLE;
-- In the order of the search, and with the farm, the index answers it
-- without sorting and without reading the rows.
CREATE INDEX IF NOT EXISTS regzv_koniec_cisla ON RegZv (JCNARVOtocene, ZVStat, Farma_ID);

-- The tree of farms counts and lists each farm's animals by ear tag from
-- this index alone.
CREATE INDEX IF NOT EXISTS regzv_strom ON RegZv (Farma_ID, ZVStat, JCNARV, Pohlavie);
