#pragma once

// The program's messages and file choices shown as Qt dialogs: installed as
// the seam's own once the application runs with windows.
void PouziDialogySprav();
