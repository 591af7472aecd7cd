-- VuradeDE database: indexes that the lists and work tables of a large herd
-- need; a database made before them gets them when the scripts are loaded
-- again (each is created only when missing).

-- The new departure lists each animal of the farm with its latest movement
-- (work table pohybymax): the server reads one index entry per animal
-- instead of sorting every movement of the farm.
CREATE INDEX IF NOT EXISTS pohyby_farma_zviera ON pohyby (Farma_ID, ZVStat, JCNARV, DatUdal);

-- The departure correction lists a farm's departures by ear tag, newest
-- first, a screenful at a time: read from this index (the movement's id
-- closes it) instead of sorting all of the farm's departures for each one.
CREATE INDEX IF NOT EXISTS pohyby_farma_cislo ON pohyby (Farma_ID, JCNARV);
