#pragma once

// The program speaks Slovak whatever the system's LANG: Qt's own texts (file
// and print dialogs, the calendar's month and day names) from Qt's Slovak
// translation, the Slovak locale, and every grid shows a date as dd.mm.yyyy
// and a date-time as dd.mm.yyyy hh:mm. Call once after the application exists.
void PouziSlovencinu();
