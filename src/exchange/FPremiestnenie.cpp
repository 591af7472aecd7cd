/*
 * Builds the document for moving animals from the current farm to another. The user enters the
 * day, the farm the animals go to, the group's number within that day and farm, the farm's IČO and
 * an intermediary, or marks a cancellation. "Výber OK" checks the group, keeps the group and the
 * day in m_skupina and m_datum, and has VyberDoklad fill the document lines that the grid's model
 * shows. "Vytvor výstup" prints the document, writes the register's file and the receiving farm's
 * file into the output folder, and on confirmation records the document with PotvrdDoklad. Vypln
 * can fill the fields before the dialog is shown.
 */
#include "FPremiestnenie.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "DMZostavy.h"
#include "UDatum.h"
#include "UDoklad.h"
#include "UDokladSubory.h"
#include "UIco.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USql.h"

namespace {

// The grid's columns of the document lines: field and title.
const QList<QPair<QString, QString>> stlpceMriezky = {
    {"STAT", "Štát"}, {"REG_CISLO_ZV", "Číslo zvieraťa"}, {"DATUM_UD", "Dátum premiestnenia"},
    {"DATUM_UH", "Dátum úhynu"}, {"ZDROJ_REG_CISLO", "Farma - odkiaľ"}, {"CIEL_REG_CISLO", "Farma - kam"},
    {"OBCH_REG_CISLO", "Sprostredkovateľ"}, {"LIST", "List"}, {"CISLO_RIADKU", "Číslo riadku"},
    {"DATUM", "Dátum "}, {"KOD", "Kód"}};

// Title of the messages about the document.
const QString titulokDokladu = QStringLiteral("Doklad premiestnenia ...");

// A farm number: three upper-case letters or digits, three digits.
void CisloFarmy(QLineEdit *edit)
{
    // Accepts the number as it is typed: up to three letters or digits, or three of them followed
    // by up to three digits, as in "AB", "AB1" or "AB1234". A letter after the third place, as in
    // "AB1C", is refused, and the length is capped at six.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z0-9]{0,3}|[A-Z0-9]{3}[0-9]{0,3}")), edit));
    edit->setMaxLength(6);
    VelkePismena(edit);
    PoziciaMaskEdit(edit);
}

} // namespace

// FormSFarmy picks farms for the two "..." buttons. The controls are made before the layout and
// the connections that use them.
TFormPremiestnenie::TFormPremiestnenie(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy,
                                       QWidget *parent)
    : QDialog(parent), FormSFarmy(dm, this), m_dm(dm), m_hlavny(hlavny), m_zostavy(zostavy)
{
    setObjectName(QStringLiteral("FormPremiestnenie"));
    VytvorOvladace();
    VytvorRozlozenie();
    PripojObsluhy();
    PosunNaEnter(this);
}

void TFormPremiestnenie::VytvorOvladace()
{
    const auto edit = [this](const char *meno) { return Pomenovany(meno, new QLineEdit(this)); };
    const auto tlacidlo = [this](const char *meno, const QString &text) {
        return Pomenovany(meno, new QPushButton(text, this));
    };
    // The "..." buttons take no focus, so moving between fields passes them by.
    const auto vyber = [this](const char *meno) {
        auto *t = Pomenovany(meno, new QToolButton(this));
        t->setText(QStringLiteral("..."));
        t->setFocusPolicy(Qt::NoFocus);
        return t;
    };
    CheckBoxRusenie = Pomenovany("CheckBoxRusenie", new QCheckBox(QStringLiteral("Rušenie premiestnenia"), this));
    DateTimePickerDatumPrem = Pomenovany("DateTimePickerDatumPrem", new TDatum(this));
    // The day defaults to today; FormShow later bounds it to tomorrow at most.
    DateTimePickerDatumPrem->setDate(QDate::currentDate());
    MaskEditFarmaKam = edit("MaskEditFarmaKam");
    CisloFarmy(MaskEditFarmaKam);
    ButtonFarmaKam = vyber("ButtonFarmaKam");
    EditNazovFarmyKam = edit("EditNazovFarmyKam");
    EditNazovFarmyKam->setReadOnly(true);
    EditSkupina = edit("EditSkupina");
    // The group is one character, and SkupinaJeSpravna requires that character to be a digit.
    EditSkupina->setMaxLength(1);
    MaskEditICO = edit("MaskEditICO");
    MaskEditICO->setMaxLength(10);
    PoziciaMaskEdit(MaskEditICO);
    MaskEditObchodnik = edit("MaskEditObchodnik");
    CisloFarmy(MaskEditObchodnik);
    ButtonFarmaObch = vyber("ButtonFarmaObch");
    EditNazovO = edit("EditNazovO");
    EditNazovO->setReadOnly(true);
    BitBtnOK = tlacidlo("BitBtnOK", QStringLiteral("Výber OK"));

    CheckBoxZostava = Pomenovany("CheckBoxZostava", new QCheckBox(QStringLiteral("Zostava"), this));
    CheckBoxElForma = Pomenovany("CheckBoxElForma", new QCheckBox(QStringLiteral("Elektr.forma pre NARV"), this));
    CheckBoxExportOdsun = Pomenovany("CheckBoxExportOdsun", new QCheckBox(
        QStringLiteral("Súbor odsúvaných zvierat pre farmu, kde sa zvieratá premiestňujú"), this));
    BitBtnVystup = tlacidlo("BitBtnVystup", QStringLiteral("Vytvor výstup"));

    // The model is set on the grid once, here; each OtvorRiadky only replaces its query.
    ADOQueryPresunXML = new QSqlQueryModel(this);
    ADOQueryPresunXML->setObjectName(QStringLiteral("ADOQueryPresunXML"));
    DBGridPresun = Pomenovany("DBGridPresun", new QTableView(this));
    DBGridPresun->setModel(ADOQueryPresunXML);
    DBGridPresun->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPresun->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridPresun->verticalHeader()->hide();
    DBGridPresun->setWordWrap(false);
    BitBtnKoniec = tlacidlo("BitBtnKoniec", QStringLiteral("Koniec"));
}

void TFormPremiestnenie::VytvorRozlozenie()
{
    auto *vyber = new QGroupBox(QStringLiteral("Výber premiestnenia"), this);
    auto *polia = new QFormLayout(vyber);
    const auto sTlacidlom = [](QWidget *pole, QWidget *tlacidlo) {
        auto *riadok = new QHBoxLayout;
        riadok->addWidget(pole);
        riadok->addWidget(tlacidlo);
        riadok->addStretch();
        return riadok;
    };
    polia->addRow(CheckBoxRusenie);
    polia->addRow(QStringLiteral("Dátum premiestnenia:"), DateTimePickerDatumPrem);
    polia->addRow(QStringLiteral("Farma kam sa odsúva:"), sTlacidlom(MaskEditFarmaKam, ButtonFarmaKam));
    polia->addRow(QStringLiteral("Kam názov farmy:"), EditNazovFarmyKam);
    polia->addRow(QStringLiteral("Poradie skupiny zvierat: \n(v rámci dňa  a farmy kam) "), EditSkupina);
    polia->addRow(QStringLiteral("Kam IČO:"), MaskEditICO);
    polia->addRow(QStringLiteral("Sprostred./obchodník:"), sTlacidlom(MaskEditObchodnik, ButtonFarmaObch));
    polia->addRow(QStringLiteral("Názov farmy sprostredkovateľa/obchodníka:"), EditNazovO);
    polia->addRow(BitBtnOK);

    auto *vystup = new QGroupBox(QStringLiteral("Výstup premiestnenia"), this);
    auto *volby = new QVBoxLayout(vystup);
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBoxZostava, CheckBoxElForma, CheckBoxExportOdsun, BitBtnVystup})
        volby->addWidget(w);
    volby->addStretch();

    auto *zobrazenie = new QGroupBox(QStringLiteral("Zobrazenie premiestnenia"), this);
    (new QVBoxLayout(zobrazenie))->addWidget(DBGridPresun);

    auto *hore = new QHBoxLayout;
    // Selection and output share the top row at 3:2, and the grid takes all the height left.
    hore->addWidget(vyber, 3);
    hore->addWidget(vystup, 2);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(BitBtnKoniec);
    auto *okno = new QVBoxLayout(this);
    okno->addLayout(hore);
    okno->addWidget(zobrazenie, 1);
    okno->addLayout(dole);
    resize(900, 640);
}

void TFormPremiestnenie::PripojObsluhy()
{
    // Leaving a farm number looks up its name, leaving the IČO rewrites it, and leaving the group
    // checks it.
    PriOdchode(MaskEditFarmaKam, titulokDokladu, [this] { MaskEditFarmaKamExit(); });
    PriOdchode(MaskEditObchodnik, titulokDokladu, [this] { MaskEditObchodnikExit(); });
    PriOdchode(MaskEditICO, titulokDokladu, [this] { MaskEditICOExit(); });
    PriOdchode(EditSkupina, titulokDokladu, [this] { EditSkupinaExit(); });
    connect(ButtonFarmaKam, &QToolButton::clicked, this, ChranenaObsluha([this] { ButtonFarmaKamClick(); }));
    connect(ButtonFarmaObch, &QToolButton::clicked, this, ChranenaObsluha([this] { ButtonFarmaObchClick(); }));
    connect(BitBtnOK, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnOKClick(); }));
    connect(BitBtnVystup, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVystupClick(); }));
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the fields before the dialog is shown. FormShow then looks up the destination farm's name,
// since that field is never left.
void TFormPremiestnenie::Vypln(const QDate &datum, const QString &cisFarmy, const QString &ico,
                               const QString &skupina)
{
    DateTimePickerDatumPrem->setDate(datum);
    MaskEditFarmaKam->setText(cisFarmy);
    MaskEditICO->setText(ico);
    EditSkupina->setText(skupina);
}

void TFormPremiestnenie::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (!udalost->spontaneous())
        Chranene([this] { FormShow(); });
}

void TFormPremiestnenie::FormShow()
{
    setWindowTitle(QStringLiteral("Doklad k premiestneniu HD z farmy ") + m_hlavny.AktCisFarmy + QLatin1Char(' ')
                   + m_hlavny.AktNazovFarmy);
    // The work command gets the current farm, and VyprazdniDoklad then empties the document. Each
    // showing therefore starts with no lines, and the grid opens empty.
    NastavFarmuDokladu(m_zostavy.ADOCommandParametre, m_hlavny.AktCisFarmy);
    CheckBoxZostava->setChecked(true);
    CheckBoxElForma->setChecked(true);
    CheckBoxExportOdsun->setChecked(false);
    CheckBoxRusenie->setChecked(false);
    // The day may be tomorrow at the latest.
    DateTimePickerDatumPrem->setMaximumDate(QDate::currentDate().addDays(1));
    // A prefilled farm, for example one set by Vypln, gets its name here.
    if (!MaskEditFarmaKam->text().trimmed().isEmpty())
        EditNazovFarmyKam->setText(NazovFarmySlovenska(m_dm.ADOConnectionVuradeDE(), MaskEditFarmaKam->text()));
    VyprazdniDoklad(m_zostavy.ADOCommandParametre);
    OtvorRiadky();
}

// Opens the lines into the model and fetches all of them, so rowCount and record(i) count every
// line. It then shows only the columns of stlpceMriezky, in its order and with its titles, and
// sizes them.
void TFormPremiestnenie::OtvorRiadky()
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    Otvor(dotaz, SqlRiadkovDokladu);
    ADOQueryPresunXML->setQuery(std::move(dotaz));
    while (ADOQueryPresunXML->canFetchMore())
        ADOQueryPresunXML->fetchMore();
    const QSqlRecord stlpce = ADOQueryPresunXML->record();
    for (int i = 0; i < stlpce.count(); ++i)
        DBGridPresun->setColumnHidden(i, true);
    // For example, STAT, first in the list, moves to visual place 0 whatever its place in the
    // query.
    for (int poradie = 0; poradie < stlpceMriezky.size(); ++poradie) {
        const int i = stlpce.indexOf(stlpceMriezky[poradie].first);
        ADOQueryPresunXML->setHeaderData(i, Qt::Horizontal, stlpceMriezky[poradie].second);
        DBGridPresun->setColumnHidden(i, false);
        DBGridPresun->horizontalHeader()->moveSection(DBGridPresun->horizontalHeader()->visualIndex(i), poradie);
    }
    DBGridPresun->resizeColumnsToContents();
}

void TFormPremiestnenie::MaskEditFarmaKamExit()
{
    // An empty number leaves the name as it was.
    if (!MaskEditFarmaKam->text().trimmed().isEmpty())
        EditNazovFarmyKam->setText(NazovFarmySlovenska(m_dm.ADOConnectionVuradeDE(), MaskEditFarmaKam->text()));
}

void TFormPremiestnenie::MaskEditObchodnikExit()
{
    if (!MaskEditObchodnik->text().trimmed().isEmpty())
        EditNazovO->setText(NazovFarmySlovenska(m_dm.ADOConnectionVuradeDE(), MaskEditObchodnik->text()));
}

void TFormPremiestnenie::ButtonFarmaKamClick()
{
    // VyberDo reports whether a farm was picked, and only then is the destination's name taken
    // from the picker.
    if (FormSFarmy.VyberDo(MaskEditFarmaKam))
        EditNazovFarmyKam->setText(FormSFarmy.VybranyNazov());
}

void TFormPremiestnenie::ButtonFarmaObchClick()
{
    FormSFarmy.VyberDo(MaskEditObchodnik);
}

void TFormPremiestnenie::MaskEditICOExit()
{
    MaskEditICO->setText(DoplnNulyICO(MaskEditICO->text()));
}

// The trimmed group must be exactly one digit: "5" and " 5 " pass, while "", "12" and "a" fail
// with a message and put the focus back in the field. Both leaving the field and "Výber OK" run
// this check, so an empty group also stops the selection.
bool TFormPremiestnenie::SkupinaJeSpravna()
{
    static const QRegularExpression cislo(QStringLiteral("^[0-9]$"));
    if (cislo.match(EditSkupina->text().trimmed()).hasMatch())
        return true;
    UkazSpravu(QStringLiteral("Nekorektne uvedené číslo skupiny (len 0,1..9)  !"), QStringLiteral("Prísun"),
               TIkona::Chyba);
    EditSkupina->setFocus();
    return false;
}

void TFormPremiestnenie::EditSkupinaExit()
{
    SkupinaJeSpravna();
}

void TFormPremiestnenie::BitBtnOKClick()
{
    if (!SkupinaJeSpravna())
        return;
    // The selection's group and day are kept. The outputs use these rather than the fields, so
    // changes made after "Výber OK" reach the outputs only after another selection.
    m_skupina = EditSkupina->text().trimmed();
    m_datum = DateTimePickerDatumPrem->date();
    // VyberDoklad gets the farm, the day, the destination, the IČO, the intermediary, the group
    // and the cancellation mark, and fills the document lines the grid then shows.
    VyberDoklad(m_zostavy.ADOCommandParametre,
                {m_hlavny.AktFarmaID, m_datum, MaskEditFarmaKam->text(), MaskEditICO->text(),
                 MaskEditObchodnik->text(), m_skupina, CheckBoxRusenie->isChecked()});
    OtvorRiadky();
}

void TFormPremiestnenie::BitBtnVystupClick()
{
    // Any one of the three outputs is enough. With none chosen, or with no lines selected, nothing
    // is written.
    if (!CheckBoxZostava->isChecked() && !CheckBoxElForma->isChecked() && !CheckBoxExportOdsun->isChecked()) {
        UkazSpravu(QStringLiteral("Nie je zadaná forma výstupu !"), titulokDokladu, TIkona::Chyba);
        return;
    }
    if (ADOQueryPresunXML->rowCount() == 0) {
        UkazSpravu(QStringLiteral("Nie sú žiadne dáta na výstup !"), titulokDokladu, TIkona::Chyba);
        return;
    }
    VytvorVystup();
}

QMap<QString, QString> TFormPremiestnenie::ParametreZostavy() const
{
    // The document's heading: every column of its first printed line.
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    Otvor(dotaz, SqlHlavickyDokladu);
    // pSkupina and pRusenie are always present, so the layout finds them even when the heading
    // query returns no row; the heading then holds only these two.
    QMap<QString, QString> parametre{
        {QStringLiteral("pSkupina"), m_skupina},
        {QStringLiteral("pRusenie"), QString()}};
    // Only the first row is read, and ParametreZRiadku turns each of its columns into a parameter.
    if (dotaz.next()) {
        const QSqlRecord prvy = dotaz.record();
        parametre.insert(ParametreZRiadku(prvy));
        // The document's own totals, in the plural their numbers take.
        parametre.insert(QStringLiteral("pSpolu"),
                         PocetSTvarom(prvy.value(QStringLiteral("PocetRiadkov")).toInt(), QStringLiteral("zviera"),
                                      QStringLiteral("zvieratá"), QStringLiteral("zvierat")) +
                             QStringLiteral(", ") +
                             PocetSTvarom(prvy.value(QStringLiteral("PocetListov")).toInt(), QStringLiteral("list"),
                                          QStringLiteral("listy"), QStringLiteral("listov")));
        // A cancellation, marked "X" in RUSENIE, adds its note to the heading; otherwise pRusenie
        // stays empty.
        if (prvy.value(QStringLiteral("RUSENIE")).toString() == QLatin1String("X"))
            parametre.insert(QStringLiteral("pRusenie"), QStringLiteral("(rušenie premiestnenia)"));
    }
    return parametre;
}

void TFormPremiestnenie::VytvorVystup()
{
    // All lines are copied first, and both files and the confirmation's KOD come from this list.
    QList<QSqlRecord> riadky;
    for (int i = 0; i < ADOQueryPresunXML->rowCount(); ++i)
        riadky << ADOQueryPresunXML->record(i);

    if (CheckBoxZostava->isChecked()) {
        const QMap<QString, QString> parametre = ParametreZostavy();
        // The report is named from "Doklad", the farm, pKOD and the day of the selection.
        m_zostavy.Spusti(QStringLiteral("ReportPresuny"), parametre,
                         {QStringLiteral("Doklad"), m_hlavny.AktCisFarmy, parametre.value(QStringLiteral("pKOD")), m_datum});
    }

    const TKontextDokladu kontext{m_hlavny.AktCisFarmy, m_skupina, m_datum};
    const QString titulok = QCoreApplication::applicationName();
    QString adresar;
    // The folder is looked up once for both files. If that fails nothing is written, though a
    // report already made stays.
    if (CheckBoxElForma->isChecked() || CheckBoxExportOdsun->isChecked()) {
        try {
            adresar = AdresarVystupu(m_dm.Nastavenia().Koren);
        } catch (const TChyba &chyba) {
            UkazSpravu(chyba.Text(), titulokDokladu, TIkona::Chyba);
            return;
        }
    }
    if (CheckBoxElForma->isChecked()) {
        // A register file that can't be written stops the output, with no confirmation.
        const TSuborDokladu subor = SuborPreRegister(riadky, kontext);
        try {
            UlozSubor(adresar, subor);
        } catch (const TChyba &chyba) {
            UkazSpravu(chyba.Text(), titulokDokladu, TIkona::Chyba);
            return;
        }
        UkazSpravu(QStringLiteral(" Súbor \"%1\" pre NARV je uložený v adresári \"%2\"").arg(subor.Nazov, adresar),
                   titulok, TIkona::Ziadna);
    }
    if (CheckBoxExportOdsun->isChecked()) {
        try {
            QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
            // Beside the document lines, the receiving farm's file needs the animals' rows from
            // SqlZvieratDokladu.
            Otvor(dotaz, SqlZvieratDokladu);
            QList<QSqlRecord> zvierata;
            while (dotaz.next())
                zvierata << dotaz.record();
            const TSuborDokladu subor = SuborPreFarmu(riadky, zvierata, MaskEditFarmaKam->text(), kontext);
            UlozSubor(adresar, subor);
            UkazSpravu(QStringLiteral(" Súbor \"%1\" pre farmu, kde sa zvieratá premiestňujú, je uložený v adresári \"%2\"")
                           .arg(subor.Nazov, adresar),
                       titulok, TIkona::Ziadna);
        } catch (const TChyba &chyba) {
            // The file is wanted anyway: the user reads why it could not be written.
            UkazSpravu(QStringLiteral(" Súbor pre farmu, kde sa zvieratá premiestňujú, nie je možné vytvoriť ! ") +
                           QLatin1Char('\n') + chyba.Text(),
                       titulok, TIkona::Ziadna);
        }
        // With only this file chosen the run ends here, so a file for the receiving farm alone
        // does not confirm the document.
        if (!CheckBoxZostava->isChecked() && !CheckBoxElForma->isChecked())
            return;
    }

    // No leaves the lines in place, so the output can be repeated.
    if (UkazSpravu(QStringLiteral("Výstup je v poriadku ?"), titulokDokladu, TIkona::Informacia, TTlacidla::AnoNie,
                   TOdpoved::Ano) != TOdpoved::Ano)
        return;
    // The document is recorded by the KOD of its first line, and BitBtnVystupClick makes sure a
    // first line exists. A refusal comes back as a message.
    const std::optional<QString> odmietnutie =
        PotvrdDoklad(m_dm.ADOConnectionVuradeDE(), m_zostavy.ADOCommandParametre, m_hlavny.AktFarmaID,
                     riadky.first().value(QStringLiteral("KOD")).toLongLong());
    if (odmietnutie)
        UkazSpravu(*odmietnutie, titulokDokladu, TIkona::Chyba);
    // The grid is reopened to show the lines as the confirmation left them.
    OtvorRiadky();
}
