/*
 * Runs an animal picker over controls that a window owns: a grid filled from the window's query, a
 * list of chosen entries written as country, one blank and ear-tag number, and a count label kept
 * in step by the list model's signals. OtvorPonuku must run before any addition or search, since
 * each of them walks the rows the grid's model holds. Single additions read the grid's current
 * row. Bulk additions walk every fetched row through PridajVsetky with a condition, and JeVybrate
 * keeps each entry unique. Errors thrown by an action, such as a bound that is no number, go to
 * the handler ChranenaObsluha wraps it in or to the caller.
 */
#include "UVyberZvierat.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "DMHlavny.h"
#include "UChyba.h"
#include "UDatum.h"
#include "UOvladanie.h"
#include "USpravy.h"
#include "USql.h"

namespace {

// The country a search means when none is typed.
const QString domaciStat = QStringLiteral("SK");

// A whole number typed into a range field or read from an ear tag; any other
// text fails the action with the text named.
qint64 CeleCislo(const QString &text)
{
    bool jeCislo = false;
    // Blanks around the text are dropped first, so ' 0042 ' gives 42; an empty field or '12a'
    // throws.
    const qint64 cislo = text.trimmed().toLongLong(&jeCislo);
    if (!jeCislo)
        throw TChyba(QStringLiteral("'%1' nie je platné celé číslo.").arg(text));
    return cislo;
}

// The offer's query must return ZVStat and JCNARV, since the entries and every search are built
// from these two columns.
QString Stat(const QSqlRecord &riadok)
{
    return riadok.value(QStringLiteral("ZVStat")).toString();
}

QString Cislo(const QSqlRecord &riadok)
{
    return riadok.value(QStringLiteral("JCNARV")).toString();
}

} // namespace

TVyberZvierat::TVyberZvierat(TDataModuleHlavny &dm, const TOvladaceVyberu &ovladace, TDotazPonuky dotazPonuky,
                             QObject *parent)
    : QObject(parent), m_dm(dm), m_o(ovladace), m_dotazPonuky(std::move(dotazPonuky)),
      m_ponuka(new QSqlQueryModel(this))
{
    // The grid, list and count are used below without checks; every other control is tested for
    // null before use.
    Q_ASSERT(m_o.Ponuka && m_o.Vyber && m_o.Pocet);
    m_o.Ponuka->setModel(m_ponuka);
    // Double-clicks run through ChranenaObsluha, like the buttons connected in PripojTlacidla.
    connect(m_o.Ponuka, &QTableView::doubleClicked, this, ChranenaObsluha([this] { PridajZviera(); }));
    connect(m_o.Vyber, &QListWidget::itemDoubleClicked, this, ChranenaObsluha([this] { OdoberZviera(); }));

    // The count follows the list itself, so no change of it leaves the count behind.
    const QAbstractItemModel *zoznam = m_o.Vyber->model();
    connect(zoznam, &QAbstractItemModel::rowsInserted, this, &TVyberZvierat::ObnovPocet);
    connect(zoznam, &QAbstractItemModel::rowsRemoved, this, &TVyberZvierat::ObnovPocet);
    connect(zoznam, &QAbstractItemModel::modelReset, this, &TVyberZvierat::ObnovPocet);
    ObnovPocet();

    // Only the range bounds get DoplnNuly when their field is left; the range country is checked
    // against TabStat instead.
    for (QLineEdit *hranica : {m_o.RadaMin, m_o.RadaMax}) {
        if (hranica)
            PriOdchode(hranica, QStringLiteral("Chyba"), [hranica] { DoplnNuly(hranica); });
    }
    if (m_o.RadaStat)
        PriOdchode(m_o.RadaStat, QStringLiteral("Chyba"), [this] { StatRadyExit(); });
    if (m_o.PrisunOd && m_o.PrisunDo) {
        // Each date limits the other: choosing 1 March as the first day makes it the last day's
        // minimum, so the range cannot be set reversed.
        connect(m_o.PrisunOd, &TDatum::dateChanged, this, [this](QDate od) { m_o.PrisunDo->setMinimumDate(od); });
        connect(m_o.PrisunDo, &TDatum::dateChanged, this, [this](QDate po) { m_o.PrisunOd->setMaximumDate(po); });
    }
}

void TVyberZvierat::OtvorPonuku()
{
    QSqlQuery dotaz = m_dotazPonuky();
    Otvor(dotaz);
    // Without a column list the grid shows every column of the query under its own name.
    if (m_o.StlpcePonuky.isEmpty())
        m_ponuka->setQuery(std::move(dotaz));
    else
        ZobrazVMriezke(m_o.Ponuka, m_ponuka, std::move(dotaz), m_o.StlpcePonuky);
    // The model fetches rows in batches and rowCount counts only fetched ones, so all rows are
    // pulled here; without this, PridajVsetky and Vyhladaj would miss the tail of a long offer.
    while (m_ponuka->canFetchMore())
        m_ponuka->fetchMore();
    // On an empty offer index(0, 0) is invalid, so no row is current and PridajZviera then returns
    // without adding.
    m_o.Ponuka->setCurrentIndex(m_ponuka->index(0, 0));
    UpravStlpce(m_o.Ponuka);
}

void TVyberZvierat::PridajZviera()
{
    const QModelIndex riadok = m_o.Ponuka->currentIndex();
    if (!riadok.isValid())
        return;
    const QSqlRecord zviera = m_ponuka->record(riadok.row());
    // A repeated add of one animal is refused here with a message, while bulk additions skip
    // chosen animals silently.
    if (JeVybrate(Stat(zviera), Cislo(zviera))) {
        UkazSpravu(QStringLiteral("Dané zviera je už vybraté."), QString(), TIkona::Informacia);
        return;
    }
    Pridaj(Stat(zviera), Cislo(zviera));
}

void TVyberZvierat::OdoberZviera()
{
    const QList<QListWidgetItem *> vybrane = m_o.Vyber->selectedItems();
    // Deleting a list item removes it from the list widget, and the rowsRemoved signal then
    // updates the count.
    qDeleteAll(vybrane);
}

void TVyberZvierat::PridajVsetky(const TPodmienkaRiadku &podmienka)
{
    for (int i = 0; i < m_ponuka->rowCount(); ++i) {
        const QSqlRecord zviera = m_ponuka->record(i);
        // JeVybrate is asked after each earlier Pridaj, so an animal that appears twice in the
        // offer is still added once.
        if ((!podmienka || podmienka(zviera)) && !JeVybrate(Stat(zviera), Cislo(zviera)))
            Pridaj(Stat(zviera), Cislo(zviera));
    }
}

void TVyberZvierat::PridajCiselnuRadu()
{
    // Both bound fields must exist; a bound that is no number throws before anything is added.
    const qint64 najnizsie = CeleCislo(m_o.RadaMin->text());
    const qint64 najvyssie = CeleCislo(m_o.RadaMax->text());
    if (najnizsie > najvyssie) {
        UkazSpravu(QStringLiteral("Nesprávne zadaná číselná rada od - do."), QString(), TIkona::Informacia);
        m_o.RadaMin->setFocus();
        return;
    }
    // An empty country matches every row; otherwise the comparison is exact and letter case
    // counts.
    const QString stat = m_o.RadaStat ? m_o.RadaStat->text().trimmed() : QString();
    PridajVsetky([&](const QSqlRecord &zviera) {
        if (!stat.isEmpty() && stat != Stat(zviera))
            return false;
        // An ear tag that is no number throws in the middle of the walk, and the animals added
        // before it stay in the list.
        const qint64 cislo = CeleCislo(Cislo(zviera));
        return cislo >= najnizsie && cislo <= najvyssie;
    });
}

void TVyberZvierat::PridajRocnik()
{
    const QString zadany = m_o.Rocnik->text().trimmed();
    bool jeCislo = false;
    const int cislo = zadany.toInt(&jeCislo);
    const int tento = QDate::currentDate().year();
    // 95 typed in 2026 means 1995; 10 means 2010, 26 means 2026.
    if (jeCislo && zadany.size() == 2)
        m_o.Rocnik->setText(QString::number(tento / 100 - (tento % 100 < cislo ? 1 : 0)) + zadany);
    // The field now holds the completed year, which is read back: in 2026 the accepted years run
    // from 2006 to 2026, so '07' becomes 2007 and passes, while '1990' is refused.
    const int rok = m_o.Rocnik->text().trimmed().toInt(&jeCislo);
    if (!jeCislo || rok > tento || rok < tento - 20) {
        UkazSpravu(QStringLiteral("Zadaný ročník narodenia je nesprávny "), QString(), TIkona::Varovanie);
        m_o.Rocnik->setFocus();
        return;
    }
    PridajVsetky([rok](const QSqlRecord &zviera) {
        const QDate narodenie = zviera.value(QStringLiteral("DatNar")).toDate();
        // Rows without a valid birth date never match.
        return narodenie.isValid() && narodenie.year() == rok;
    });
}

void TVyberZvierat::PridajDatumPrisunu()
{
    // Both ends are included, so a row dated on the first or the last day is added.
    const QDate prvy = m_o.PrisunOd->date();
    const QDate posledny = m_o.PrisunDo->date();
    PridajVsetky([prvy, posledny](const QSqlRecord &zviera) {
        const QDate datum = zviera.value(QStringLiteral("DatUdal")).toDate();
        return datum.isValid() && datum >= prvy && datum <= posledny;
    });
}

void TVyberZvierat::Vyhladaj()
{
    // The zero-filled number and a filled-in SK stay in the fields where the user can see them.
    DoplnNuly(m_o.HladajCislo);
    if (m_o.HladajStat->text().trimmed().isEmpty())
        m_o.HladajStat->setText(domaciStat);
    const QString stat = m_o.HladajStat->text().trimmed();
    const QString cislo = m_o.HladajCislo->text().trimmed();
    for (int i = 0; i < m_ponuka->rowCount(); ++i) {
        const QSqlRecord zviera = m_ponuka->record(i);
        // The match is by prefix: country 'SK' with number '0012' stops at the first row, in the
        // grid's order, whose number begins with those digits; an empty number stops at the first
        // row of that country.
        if (Stat(zviera).startsWith(stat) && Cislo(zviera).startsWith(cislo)) {
            m_o.Ponuka->setCurrentIndex(m_ponuka->index(i, 0));
            return;
        }
    }
    // When nothing matches, the grid's current row stays where it was.
    UkazSpravu(QStringLiteral("Nenašiel som zviera so zadaným číslom."), QString(), TIkona::Informacia);
}

QStringList TVyberZvierat::Zoznam() const
{
    QStringList zoznam;
    for (int i = 0; i < m_o.Vyber->count(); ++i)
        zoznam << m_o.Vyber->item(i)->text();
    return zoznam;
}

bool TVyberZvierat::JeVybrate(const QString &stat, const QString &cislo) const
{
    // A fixed-string match compares whole entries, letter case ignored.
    return !m_o.Vyber->findItems(stat + QLatin1Char(' ') + cislo, Qt::MatchFixedString).isEmpty();
}

void TVyberZvierat::Vyprazdni()
{
    // The count follows through the model signals connected in the constructor.
    m_o.Vyber->clear();
}

void TVyberZvierat::VycistiPolia()
{
    // Fields a window lacks are null and are skipped.
    for (QLineEdit *pole : {m_o.HladajStat, m_o.HladajCislo, m_o.RadaStat, m_o.RadaMin, m_o.RadaMax, m_o.Rocnik}) {
        if (pole)
            pole->clear();
    }
}

void TVyberZvierat::NastavDatumy()
{
    // Each date's change moves the other's limit, so the two stay in order.
    const QDate dnes = QDate::currentDate();
    // The last day is set before the first, so its change, through the links made in the
    // constructor, has already moved the first day's maximum to today when the first day moves a
    // year back.
    m_o.PrisunDo->setMaximumDate(dnes);
    m_o.PrisunDo->setDate(dnes);
    m_o.PrisunOd->setDate(dnes.addDays(-365));
}

void TVyberZvierat::Pridaj(const QString &stat, const QString &cislo)
{
    // The single blank between country and number is the form that JeVybrate searches for and
    // Zoznam returns.
    m_o.Vyber->addItem(stat + QLatin1Char(' ') + cislo);
}

void TVyberZvierat::ObnovPocet()
{
    m_o.Pocet->setText(QString::number(m_o.Vyber->count()));
}

void TVyberZvierat::StatRadyExit()
{
    QLineEdit *pole = m_o.RadaStat;
    // The text is kept in capitals; an empty field means every country and is not looked up.
    pole->setText(pole->text().toUpper());
    if (pole->text().trimmed().isEmpty())
        return;
    // The country table is read anew each time the field is left.
    QSqlQuery staty(m_dm.ADOConnectionVuradeDE());
    Otvor(staty, QStringLiteral("select * from TabStat "));
    // Only the first two letters are matched, as a prefix of KodSt, so 'SKX' passes whenever some
    // code begins with 'SK'.
    const QString skratka = pole->text().left(2);
    while (staty.next()) {
        if (staty.value(QStringLiteral("KodSt")).toString().startsWith(skratka))
            return;
    }
    UkazSpravu(QStringLiteral("Nenašiel som štát so zadanou skratkou"), QString(), TIkona::Informacia);
    pole->setFocus();
}

void TVyberZvierat::PripojTlacidla(const TTlacidlaVyberu &t)
{
    // A button a window lacks is null and stays unconnected; each connected click runs its action
    // through ChranenaObsluha.
    const auto pri = [this](QPushButton *tlacidlo, auto akcia) {
        if (tlacidlo)
            connect(tlacidlo, &QPushButton::clicked, this, ChranenaObsluha([this, akcia] { akcia(*this); }));
    };
    pri(t.Vyhladaj, std::mem_fn(&TVyberZvierat::Vyhladaj));
    pri(t.PridajZviera, std::mem_fn(&TVyberZvierat::PridajZviera));
    pri(t.OdoberZviera, std::mem_fn(&TVyberZvierat::OdoberZviera));
    // This needs a lambda because std::mem_fn keeps PridajVsetky's parameter, and default
    // arguments do not travel with a member pointer; the button adds the whole offer.
    pri(t.PridajVsetky, [](TVyberZvierat &v) { v.PridajVsetky(); });
    pri(t.CiselnaRada, std::mem_fn(&TVyberZvierat::PridajCiselnuRadu));
    pri(t.Rocnik, std::mem_fn(&TVyberZvierat::PridajRocnik));
    pri(t.OdoberVsetky, std::mem_fn(&TVyberZvierat::Vyprazdni));
    pri(t.DatumPrisunu, std::mem_fn(&TVyberZvierat::PridajDatumPrisunu));
}
