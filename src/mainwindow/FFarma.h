#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;
class TDataModuleHlavny;
class TDataModuleZostavy;
class TFrameStavStada;
class TSpolocneUdaje;
class TZalozkaPohyby;
class TZalozkaRegister;
class TZalozkaTerminy;
class TZalozkaZaklUdaje;
class TZalozkaZvierata;

// The farm view beside the tree: the current farm's basic data (editable),
// its animals, its movements and its individual register, each list with
// its filters and its printout; the movements waiting for the change report
// and the herd's charts. Each tab is a class of its own (FFarmaZalozky.h).
class TFrameFarma : public QWidget
{
    Q_OBJECT

public:
    TFrameFarma(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy,
                QWidget *parent = nullptr);

    // Tabs of the view, in order.
    enum TZalozka { ZaklUdaje = 0, Zvierata = 1, Pohyby = 2, IndRegister = 3, Terminy = 4, StavStada = 5 };

    // Shows the current farm (AktCisFarmy) on its first tab, every filter off.
    void ZobrazFarmu();
    void ZobrazZalozku(TZalozka zalozka);

signals:
    // The text of the main window's status panel (the animal counts).
    void Stav(const QString &text);

private:
    // "Farma" with the current farm's number and name.
    void NastavNadpis();

    TSpolocneUdaje &m_hlavny;

    QGroupBox *GroupBoxFarma;
    QTabWidget *PageControlFarma;
    TZalozkaZaklUdaje *m_zaklUdaje;
    TZalozkaZvierata *m_zvierata;
    TZalozkaPohyby *m_pohyby;
    TZalozkaRegister *m_register;
    TZalozkaTerminy *m_terminy;
    TFrameStavStada *FrameStavStada;
};
