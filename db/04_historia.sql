-- VuradeDE database: the history keeps every change of an animal's register
-- row too, and who made each change. Like the other scripts it creates only
-- what is missing, so it also brings an existing database up to date.
--
-- Tabulka tells which row Povodne and Nove describe: 'pohyby' a movement
-- (its correction or deletion), 'RegZv' the animal's register row changed by
-- an owner assignment, a change of production type, a deletion's effect on
-- the register or an import; id_pohybu is then the movement that caused it.
-- Pouzivatel is the database user with the workstation's host (USER()).

SET NAMES utf8mb4 COLLATE utf8mb4_slovak_ci;

ALTER TABLE historia
  ADD COLUMN IF NOT EXISTS Tabulka varchar(6) NOT NULL DEFAULT 'pohyby' AFTER Akcia,
  ADD COLUMN IF NOT EXISTS Pouzivatel varchar(141) DEFAULT NULL AFTER Kedy;
-- The inspection pack reads a farm's history of the last months.
CREATE INDEX IF NOT EXISTS historia_farma_kedy ON historia (Farma_ID, Kedy);
