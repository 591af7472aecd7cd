/*
 * Holds every window the main window opens, plus the reports module, as plain members, so all are
 * built together when the main window's constructor creates m_dialogy and destroyed with it.
 */
#pragma once

#include "DMZostavy.h"
#include "FCiselniky.h"
#include "FCistenieDatabazy.h"
#include "FHlasenie.h"
#include "FHlavny.h"
#include "FMajitelia.h"
#include "FNaseFarmy.h"
#include "FNovyPrisun.h"
#include "FOpravaPrisunu.h"
#include "FOPrograme.h"
#include "FOdsun.h"
#include "FOpravaOdsunu.h"
#include "FPrehladUZ.h"
#include "FPremiestnenie.h"
#include "FPrirucka.h"
#include "FSFarmy.h"
#include "FUzitZam.h"
#include "FZvieraMajitel.h"

class TDataModuleHlavny;

// The windows that the main window opens, created once with it.
struct TFormHlavny::TDialogy
{
    TDialogy(TDataModuleHlavny &dm, TFormHlavny &hlavny);

    // Members are built in declaration order and destroyed in reverse, so a member handed another
    // member when built must be declared after it.
    TFormNaseFarmy FormNaseFarmy;
    TFormSFarmy FormSFarmy;
    TFormMajitelia FormMajitelia;
    TFormCiselniky FormCiselniky;
    TFormCistenieDatabazy FormCistenieDatabazy;
    TFormOPrograme FormOPrograme;
    TFormPrirucka FormPrirucka;
    TFormNovyPrisun FormNovyPrisun;
    TFormOpravaPrisunu FormOpravaPrisunu;
    // VytvorPohlady hands this module to the farm view, so it lives as long as the main window's
    // dialogs.
    TDataModuleZostavy DataModuleZostavy;
    TFormPremiestnenie FormPremiestnenie;
    TFormHlasenie FormHlasenie;
    TFormOdsun FormOdsun;
    TFormOpravaOdsunu FormOpravaOdsunu;
    TFormPrehladUZ FormPrehladUZ;
    TFormZvieraMajitel FormZvieraMajitel;
    TFormUzitZam FormUzitZam;
};
