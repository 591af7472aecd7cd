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
#include "UDokladSubory.h"
#include "UIco.h"
#include "UOvladanie.h"
#include "UPracoviska.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USql.h"

namespace {

// Every statement of the window. The selection copies the movements of the
// move into pohybypom: for a cancelled move the cancelling arrivals (97) of
// that day from the destination, otherwise the departures 00 of that day to
// the destination, of that group, to the given owner (any owner when none).
TSqlText SqlVyberuPohybov(int farma, const QDate &datum, const QString &ciel, const QString &ico, bool rusenie,
                          const QString &skupina)
{
    TSqlText sql("INSERT INTO pohybypom SELECT p.* FROM pohyby p, kodudal k WHERE p.udal_id = k.udal_id AND ");
    sql << "p.Farma_ID = " << SqlCislo(farma) << " AND p.DatUdal = " << SqlDatum(datum)
        << " AND p.POCisFarmy = " << SqlText(ciel) << " AND ";
    if (rusenie)
        return sql << "k.kod = '97' AND k.Typ = 'P'";
    return sql << "(p.OVlastnik = " << SqlText(ico) << " OR " << SqlText(ico) << " = '') AND k.kod = '00' AND "
               << "k.Typ = 'O' AND p.uzivatel_id = " << SqlCislo(skupina.toInt());
}

// The document lines of the selected movements; a movement without a new
// owner takes the company number typed in the window.
TSqlText SqlRiadkovDokladu(const QString &ico, const QString &obchodnik)
{
    return TSqlText("INSERT INTO pohyby09por01 (id_pohybu, Farma_id, vlastnik_id, ZDROJ_REG_CISLO, CIEL_REG_CISLO, "
                    "CielVlastnik, OBCH_REG_CISLO, RUSENIE, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, PreHlasenie, "
                    "EU, DATUM_UD, Datum_Uh) SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.CisloFarmy, "
                    "p.PriOdsExpFarma, CASE WHEN p.KomuVlastnik IS NULL THEN ")
           << SqlText(ico) << " ELSE p.KomuVlastnik END, " << SqlText(obchodnik)
           << ", p.Rusenie, p.STAT, p.REG_CISLO, p.UDALOST, p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, p.DatUh "
              "FROM pohyby01por02 p";
}

const TSqlText sqlDoHistorie(
    "INSERT INTO presun (id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, ZDROJ_REG_CISLO, CIEL_REG_CISLO, "
    "CielVlastnik, OBCH_REG_CISLO, RUSENIE, RIADOK, LIST, CISLO_RIADKU, STAT, REG_CISLO_ZV, DATUM_UD, UDALOST) "
    "SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.DATUM, p.KOD, p.ZDROJ_REG_CISLO, p.CIEL_REG_CISLO, "
    "p.CielVlastnik, p.OBCH_REG_CISLO, p.RUSENIE, p.RIADOK, p.LIST, p.CISLO_RIADKU, p.STAT, p.REG_CISLO_ZV, "
    "p.DATUM_UD, p.UDALOST FROM pohyby10por01 p");

const char *const sqlRiadky = "SELECT * FROM pohyby10por01";
const char *const sqlHlavickaZostavy = "SELECT * FROM pohyby13por01 LIMIT 1";

// The grid's columns of the document lines: field and title.
const QList<QPair<QString, QString>> stlpceMriezky = {
    {"STAT", "Štát"}, {"REG_CISLO_ZV", "Číslo zvieraťa"}, {"DATUM_UD", "Dátum premiestnenia"},
    {"DATUM_UH", "Dátum úhynu"}, {"ZDROJ_REG_CISLO", "Farma - odkiaľ"}, {"CIEL_REG_CISLO", "Farma - kam"},
    {"OBCH_REG_CISLO", "Sprostredkovateľ"}, {"LIST", "List"}, {"CISLO_RIADKU", "Číslo riadku"},
    {"DATUM", "Dátum "}, {"KOD", "Kód"}};

const QString titulokDokladu = QStringLiteral("Doklad premiestnenia ...");

template <typename T>
T *Ovladac(const char *meno, T *ovladac)
{
    ovladac->setObjectName(QString::fromLatin1(meno));
    return ovladac;
}

// A farm number: three upper-case letters or digits, three digits.
void CisloFarmy(QLineEdit *edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z0-9]{0,3}|[A-Z0-9]{3}[0-9]{0,3}")), edit));
    edit->setMaxLength(6);
    VelkePismena(edit);
    PoziciaMaskEdit(edit);
}

} // namespace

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
    const auto edit = [this](const char *meno) { return Ovladac(meno, new QLineEdit(this)); };
    const auto tlacidlo = [this](const char *meno, const QString &text) {
        return Ovladac(meno, new QPushButton(text, this));
    };
    const auto vyber = [this](const char *meno) {
        auto *t = Ovladac(meno, new QToolButton(this));
        t->setText(QStringLiteral("..."));
        t->setFocusPolicy(Qt::NoFocus);
        return t;
    };
    CheckBoxRusenie = Ovladac("CheckBoxRusenie", new QCheckBox(QStringLiteral("Rušenie premiestnenia"), this));
    DateTimePickerDatumPrem = Ovladac("DateTimePickerDatumPrem", new TDatum(this));
    DateTimePickerDatumPrem->setDate(QDate::currentDate());
    MaskEditFarmaKam = edit("MaskEditFarmaKam");
    CisloFarmy(MaskEditFarmaKam);
    ButtonFarmaKam = vyber("ButtonFarmaKam");
    EditNazovFarmyKam = edit("EditNazovFarmyKam");
    EditNazovFarmyKam->setReadOnly(true);
    EditSkupina = edit("EditSkupina");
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

    CheckBoxZostava = Ovladac("CheckBoxZostava", new QCheckBox(QStringLiteral("Zostava"), this));
    CheckBoxElForma = Ovladac("CheckBoxElForma", new QCheckBox(QStringLiteral("Elektr.forma pre NARV"), this));
    CheckBoxExportOdsun = Ovladac("CheckBoxExportOdsun", new QCheckBox(
        QStringLiteral("Súbor odsúvaných zvierat pre farmu, kde sa zvieratá premiestňujú"), this));
    BitBtnVystup = tlacidlo("BitBtnVystup", QStringLiteral("Vytvor výstup"));

    ADOQueryPresunXML = new QSqlQueryModel(this);
    ADOQueryPresunXML->setObjectName(QStringLiteral("ADOQueryPresunXML"));
    DBGridPresun = Ovladac("DBGridPresun", new QTableView(this));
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
    Vykonaj(TSqlText("UPDATE irpar SET CisFarmy = ") << SqlText(m_hlavny.AktCisFarmy));
    CheckBoxZostava->setChecked(true);
    CheckBoxElForma->setChecked(true);
    CheckBoxExportOdsun->setChecked(false);
    CheckBoxRusenie->setChecked(false);
    DateTimePickerDatumPrem->setMaximumDate(QDate::currentDate().addDays(1));
    if (!MaskEditFarmaKam->text().trimmed().isEmpty())
        EditNazovFarmyKam->setText(NazovFarmy(MaskEditFarmaKam->text()));
    Vykonaj(TSqlText("DELETE FROM pohyby09por01"));
    Vykonaj(TSqlText("DELETE FROM pohybypom"));
    OtvorRiadky();
}

QString TFormPremiestnenie::NazovFarmy(const QString &cislo) const
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    dotaz.prepare(QStringLiteral("SELECT Nazov FROM Farmy WHERE CisFarmy = :cislo"));
    dotaz.bindValue(QStringLiteral(":cislo"), cislo);
    Otvor(dotaz);
    return dotaz.next() ? dotaz.value(0).toString() : QString();
}

void TFormPremiestnenie::Vykonaj(const TSqlText &sql)
{
    m_zostavy.ADOCommandParametre.CommandText = sql;
    m_zostavy.ADOCommandParametre.Execute();
}

void TFormPremiestnenie::OtvorRiadky()
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    Otvor(dotaz, QString::fromLatin1(sqlRiadky));
    ADOQueryPresunXML->setQuery(std::move(dotaz));
    while (ADOQueryPresunXML->canFetchMore())
        ADOQueryPresunXML->fetchMore();
    const QSqlRecord stlpce = ADOQueryPresunXML->record();
    for (int i = 0; i < stlpce.count(); ++i)
        DBGridPresun->setColumnHidden(i, true);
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
    if (!MaskEditFarmaKam->text().trimmed().isEmpty())
        EditNazovFarmyKam->setText(NazovFarmy(MaskEditFarmaKam->text()));
}

void TFormPremiestnenie::MaskEditObchodnikExit()
{
    if (!MaskEditObchodnik->text().trimmed().isEmpty())
        EditNazovO->setText(NazovFarmy(MaskEditObchodnik->text()));
}

void TFormPremiestnenie::ButtonFarmaKamClick()
{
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
    m_skupina = EditSkupina->text().trimmed();
    m_datum = DateTimePickerDatumPrem->date();
    Vykonaj(TSqlText("DELETE FROM pohybypom"));
    Vykonaj(TSqlText("DELETE FROM pohyby09por01"));
    Vykonaj(SqlVyberuPohybov(m_hlavny.AktFarmaID, m_datum, MaskEditFarmaKam->text(), MaskEditICO->text().trimmed(),
                             CheckBoxRusenie->isChecked(), m_skupina));
    Vykonaj(SqlRiadkovDokladu(MaskEditICO->text(), MaskEditObchodnik->text()));
    OtvorRiadky();
}

void TFormPremiestnenie::BitBtnVystupClick()
{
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
    Otvor(dotaz, QString::fromLatin1(sqlHlavickaZostavy));
    QMap<QString, QString> parametre{
        {QStringLiteral("pSkupina"), m_skupina},
        {QStringLiteral("pRusenie"), QString()}};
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
        if (prvy.value(QStringLiteral("RUSENIE")).toString() == QLatin1String("X"))
            parametre.insert(QStringLiteral("pRusenie"), QStringLiteral("(rušenie premiestnenia)"));
    }
    return parametre;
}

void TFormPremiestnenie::VytvorVystup()
{
    QList<QSqlRecord> riadky;
    for (int i = 0; i < ADOQueryPresunXML->rowCount(); ++i)
        riadky << ADOQueryPresunXML->record(i);

    if (CheckBoxZostava->isChecked()) {
        const QMap<QString, QString> parametre = ParametreZostavy();
        m_zostavy.Spusti(QStringLiteral("ReportPresuny"), parametre,
                         {QStringLiteral("Doklad"), m_hlavny.AktCisFarmy, parametre.value(QStringLiteral("pKOD")), m_datum});
    }

    const TKontextDokladu kontext{m_hlavny.AktCisFarmy, m_skupina, m_datum};
    const QString titulok = QCoreApplication::applicationName();
    QString adresar;
    if (CheckBoxElForma->isChecked() || CheckBoxExportOdsun->isChecked()) {
        try {
            adresar = AdresarVystupu(m_dm.Nastavenia().Koren);
        } catch (const TChyba &chyba) {
            UkazSpravu(chyba.Text(), titulokDokladu, TIkona::Chyba);
            return;
        }
    }
    if (CheckBoxElForma->isChecked()) {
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
        if (!CheckBoxZostava->isChecked() && !CheckBoxElForma->isChecked())
            return;
    }

    if (UkazSpravu(QStringLiteral("Výstup je v poriadku ?"), titulokDokladu, TIkona::Informacia, TTlacidla::AnoNie,
                   TOdpoved::Ano) != TOdpoved::Ano)
        return;
    // The history and the emptied work tables together: DELETE, not TRUNCATE,
    // which would commit the transaction half-way.
    TTransakcia transakcia(m_dm.ADOConnectionVuradeDE());
    // The farm's documents are numbered from its history: another
    // workstation's confirmation of the farm's document goes first or after.
    ZamkniFarmu(m_dm.ADOConnectionVuradeDE(), m_hlavny.AktFarmaID);
    Vykonaj(sqlDoHistorie);
    Vykonaj(TSqlText("DELETE FROM pohyby09por01"));
    Vykonaj(TSqlText("DELETE FROM pohybypom"));
    transakcia.Commit();
    OtvorRiadky();
}
