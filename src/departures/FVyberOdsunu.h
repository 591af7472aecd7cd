#pragma once

#include <QStringList>
#include <QWidget>

class TDatum;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class TDataModuleHlavny;
class TVyberZvierat;

// The new departure's choice of animals: the animals on the farm, the ways
// of choosing them and the list of animals that leave. The departure window
// holds it above its event fields and walks the list when it saves.
class TFrameVyberZvierat : public QWidget
{
    Q_OBJECT

public:
    explicit TFrameVyberZvierat(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Rebuilds the farm's latest movements (work table pohybymax) and opens
    // the offer of the farm's animals; a failed rebuild is shown and the
    // offer opens all the same. The chosen list stays, for another farm too.
    void PostavPonuku(int farmaId);
    // Opens the offer again for the same farm, without the rebuild: animals
    // that have left the farm since leave it.
    void ObnovPonuku();
    // The arrival range as on showing: the last 365 days up to today.
    void NastavDatumy();
    // Empties the number range, birth year, search and country fields.
    void VycistiPolia();

    // The chosen entries in order: country, blank, ear-tag number.
    QStringList Zoznam() const;
    // Empties the list of chosen animals.
    void Vyprazdni();
    // Selects the list's entry, shown with the focus on the list.
    void UkazPolozku(int index);

private:
    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();

    TDataModuleHlavny &m_dm;
    int m_farmaId = 0;

    // Group " Zvieratá na farme ", in tab order.
    QGroupBox *GroupBoxZvierataNaFarme;
    QTableView *DBGridZvierataNaFarme;
    QLabel *LabelZviera;
    QLineEdit *MaskEditZvieraStat;
    QLineEdit *MaskEditZvieraCislo;
    QPushButton *ButtonVyhladaj;
    // Group " Výber zvierat ", in tab order.
    QGroupBox *GroupBoxVyberZvierat;
    QPushButton *ButtonVyberZviera;
    QPushButton *ButtonVyberCelaFarma;
    QFrame *PanelCiselnaRada;
    QLabel *LabelStat;
    QLineEdit *EditStat;
    QLabel *LabelOd;
    QLineEdit *MaskEditCisloMin;
    QLabel *LabelDo;
    QLineEdit *MaskEditCisloMax;
    QPushButton *ButtonVyberCisRada;
    QFrame *PanelRocnik;
    QLabel *LabelRocnik;
    QLineEdit *MaskEditRocnik;
    QPushButton *ButtonVyberRocnik;
    QPushButton *ButtonOdoberZviera;
    QPushButton *ButtonOdoberVsetky;
    QFrame *PanelDatumPrisunu;
    QLabel *OdDatumPrisunu;
    TDatum *DateTimePickerPrisunOd;
    QLabel *DoDatumPrisunu;
    TDatum *DateTimePickerPrisunDo;
    QPushButton *ButtonDatumPrisunu;
    // Group " Zoznam zvierat na odsun ".
    QGroupBox *GroupBoxOdsuvaneZvierata;
    QListWidget *ListBoxVyber;
    QLabel *LabelPocet;
    QLabel *LabelPocetZvierat;

    TVyberZvierat *m_vyber;
};
