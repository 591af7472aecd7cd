/*
 * Writes lists to an .xlsx workbook through libxlsxwriter, or to a CSV file, chosen by the file
 * name. Each TTabulkaExportu carries its column kinds and a DalsiRiadok reader. TabulkaDotazu and
 * TabulkaModelu build that reader over a query or a model, and each writer pulls rows from it
 * once, front to back. Both writers treat a null value, an empty string or NulovyDatum as an empty
 * cell. The workbook is written under a temporary name and renamed at the end, and CSV goes
 * through QSaveFile, so a failure while writing leaves no partial file under the chosen name.
 */
#include "UExport.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <xlsxwriter.h>

#include "UFormaty.h"

namespace {

// A date the program keeps for "no date" is written as an empty cell.
bool PrazdnaHodnota(const QVariant &hodnota)
{
    // A null value counts as empty before its type is looked at.
    if (hodnota.isNull())
        return true;
    switch (hodnota.typeId()) {
    case QMetaType::QString:
        return hodnota.toString().isEmpty();
    case QMetaType::QDate:
        // Both an invalid date and the program's NulovyDatum count as empty; a date-time is judged
        // by its date part.
        return !hodnota.toDate().isValid() || hodnota.toDate() == NulovyDatum;
    case QMetaType::QDateTime:
        return !hodnota.toDateTime().isValid() || hodnota.toDateTime().date() == NulovyDatum;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------
// Workbook.

class TZosit
{
public:
    explicit TZosit(const QString &subor) : m_subor(subor)
    {
        // Rows go to the file as they are written: a long list takes
        // little memory and no time to sort out afterwards.
        const QByteArray tmp = QDir::tempPath().toLocal8Bit();
        // In constant-memory mode libxlsxwriter flushes a row once a later row is started, so
        // cells must be written row by row in order, as Pridaj does.
        lxw_workbook_options moznosti{};
        moznosti.constant_memory = LXW_TRUE;
        moznosti.tmpdir = const_cast<char *>(tmp.constData());
        m_zosit = workbook_new_opt(QFile::encodeName(subor).constData(), &moznosti);
        if (!m_zosit)
            throw TChybaExportu(QStringLiteral("Súbor %1 sa nepodarilo vytvoriť.").arg(QDir::toNativeSeparators(subor)));
        m_hlavicka = workbook_add_format(m_zosit);
        format_set_bold(m_hlavicka);
        format_set_bg_color(m_hlavicka, 0xDDEBF7);
        format_set_bottom(m_hlavicka, LXW_BORDER_THIN);
        m_text = workbook_add_format(m_zosit);
        format_set_num_format(m_text, "@");
        m_desatinne = workbook_add_format(m_zosit);
        format_set_num_format(m_desatinne, "0.0");
        m_datum = workbook_add_format(m_zosit);
        format_set_num_format(m_datum, "dd.mm.yyyy");
        m_datumCas = workbook_add_format(m_zosit);
        format_set_num_format(m_datumCas, "dd.mm.yyyy hh:mm");
    }

    ~TZosit()
    {
        // Closing here covers an exception thrown before Zavri; Zavri sets the pointer to null, so
        // a closed workbook is not closed again.
        if (m_zosit)
            workbook_close(m_zosit);
    }

    int Pridaj(TTabulkaExportu &tabulka)
    {
        lxw_worksheet *harok = workbook_add_worksheet(m_zosit, MenoHarku(tabulka.Nazov).constData());
        if (!harok)
            throw TChybaExportu(QStringLiteral("Hárok %1 sa nepodarilo pridať.").arg(tabulka.Nazov));
        const int stlpcov = int(tabulka.Stlpce.size());
        QList<lxw_format *> formaty;
        for (int s = 0; s < stlpcov; ++s) {
            const TStlpecExportu &stlpec = tabulka.Stlpce[s];
            lxw_format *format = FormatDruhu(stlpec.Druh);
            formaty << format;
            // Widths are in character units: 11 for dates, 16 for date-times, otherwise the
            // caption's length plus 2 but at least 8. For example, the caption "Pohlavie" (8
            // letters) gives 10.
            const double sirka = stlpec.Druh == TDruhBunky::Datum      ? 11
                                 : stlpec.Druh == TDruhBunky::DatumCas ? 16
                                                                       : std::max<double>(8, stlpec.Titulok.size() + 2);
            worksheet_set_column(harok, lxw_col_t(s), lxw_col_t(s), sirka, nullptr);
            // The header goes to row 0; data starts at row 1 because riadok is raised before each
            // row is written.
            Zapis(worksheet_write_string(harok, 0, lxw_col_t(s), stlpec.Titulok.toUtf8().constData(), m_hlavicka));
        }
        worksheet_freeze_panes(harok, 1, 0);
        lxw_row_t riadok = 0;
        QVariantList hodnoty;
        while (tabulka.DalsiRiadok(hodnoty)) {
            ++riadok;
            // A row shorter than the columns leaves the remaining cells empty; extra values are
            // ignored.
            for (int s = 0; s < stlpcov && s < hodnoty.size(); ++s) {
                const QVariant &hodnota = hodnoty[s];
                // Empty values are skipped, so the cell stays blank instead of holding an empty
                // string or a zero date.
                if (PrazdnaHodnota(hodnota))
                    continue;
                const lxw_col_t stlpec = lxw_col_t(s);
                switch (tabulka.Stlpce[s].Druh) {
                case TDruhBunky::Cislo:
                case TDruhBunky::Desatinne:
                    Zapis(worksheet_write_number(harok, riadok, stlpec, hodnota.toDouble(), formaty[s]));
                    break;
                case TDruhBunky::Datum:
                case TDruhBunky::DatumCas: {
                    // A date value converts to a date-time at midnight, so date columns take the
                    // same path with a zero time.
                    const QDateTime cas = hodnota.toDateTime();
                    lxw_datetime datum{cas.date().year(), cas.date().month(), cas.date().day(),
                                       cas.time().hour(), cas.time().minute(), double(cas.time().second())};
                    Zapis(worksheet_write_datetime(harok, riadok, stlpec, &datum, formaty[s]));
                    break;
                }
                case TDruhBunky::Text:
                    Zapis(worksheet_write_string(harok, riadok, stlpec, hodnota.toString().toUtf8().constData(),
                                                 formaty[s]));
                    break;
                }
            }
        }
        // The filter spans the header and every data row; with no rows it covers the header alone.
        // A table without columns gets no filter.
        if (stlpcov > 0)
            worksheet_autofilter(harok, 0, 0, riadok, lxw_col_t(stlpcov - 1));
        // The count does not include the header row.
        return int(riadok);
    }

    void Zavri()
    {
        // workbook_close is what writes the file, so its result is the last chance to report a
        // write error.
        const lxw_error chyba = workbook_close(m_zosit);
        m_zosit = nullptr;
        if (chyba != LXW_NO_ERROR)
            throw TChybaExportu(QStringLiteral("Súbor %1 sa nepodarilo zapísať: %2")
                                    .arg(QDir::toNativeSeparators(m_subor), QString::fromUtf8(lxw_strerror(chyba))));
    }

private:
    lxw_format *FormatDruhu(TDruhBunky druh) const
    {
        switch (druh) {
        case TDruhBunky::Text: return m_text;
        case TDruhBunky::Desatinne: return m_desatinne;
        case TDruhBunky::Datum: return m_datum;
        case TDruhBunky::DatumCas: return m_datumCas;
        case TDruhBunky::Cislo: break;
        }
        // Whole numbers get no format (nullptr), which is the general format.
        return nullptr;
    }

    // A sheet's name: at most 31 characters, none of []:*?/\, each once.
    QByteArray MenoHarku(const QString &nazov)
    {
        // For example, "Prísun/odsun" becomes "Prísun_odsun". A later sheet whose name matches
        // ignoring case is cut to 27 characters and gets " (2)", " (3)" and so on.
        QString meno = nazov;
        for (const QChar znak : QStringLiteral("[]:*?/\\"))
            meno.replace(znak, QLatin1Char('_'));
        meno = meno.left(31).trimmed();
        if (meno.isEmpty())
            meno = QStringLiteral("Zoznam");
        for (int i = 2; m_mena.contains(meno.toLower()); ++i)
            meno = meno.left(27) + QStringLiteral(" (%1)").arg(i);
        m_mena.insert(meno.toLower());
        return meno.toUtf8();
    }

    void Zapis(lxw_error chyba) const
    {
        if (chyba != LXW_NO_ERROR)
            throw TChybaExportu(QStringLiteral("Súbor %1 sa nepodarilo zapísať: %2")
                                    .arg(QDir::toNativeSeparators(m_subor), QString::fromUtf8(lxw_strerror(chyba))));
    }

    QString m_subor;
    lxw_workbook *m_zosit = nullptr;
    lxw_format *m_hlavicka = nullptr;
    lxw_format *m_text = nullptr;
    lxw_format *m_desatinne = nullptr;
    lxw_format *m_datum = nullptr;
    lxw_format *m_datumCas = nullptr;
    QSet<QString> m_mena;
};

// Written beside the file and renamed over it when whole, so that a failure
// never leaves half a workbook under the chosen name.
int ExportujXlsx(QList<TTabulkaExportu> &tabulky, const QString &subor)
{
    // The ".novy" file is created beside the target, so the final step is a rename within the same
    // directory.
    const QString novy = subor + QStringLiteral(".novy");
    int riadkov = 0;
    try {
        TZosit zosit(novy);
        for (TTabulkaExportu &tabulka : tabulky)
            riadkov += zosit.Pridaj(tabulka);
        zosit.Zavri();
    } catch (...) {
        QFile::remove(novy);
        throw;
    }
    // The target is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(subor);
    if (!QFile::rename(novy, subor)) {
        QFile::remove(novy);
        throw TChybaExportu(QStringLiteral("Súbor %1 sa nepodarilo zapísať.").arg(QDir::toNativeSeparators(subor)));
    }
    return riadkov;
}

// ---------------------------------------------------------------------
// CSV.

QByteArray PoleCsv(const QString &text)
{
    QByteArray pole = text.toUtf8();
    // Only a field holding ';', a quote or a line break is quoted, and its quotes are doubled: a"b
    // becomes "a""b".
    if (pole.contains(';') || pole.contains('"') || pole.contains('\n') || pole.contains('\r')) {
        pole.replace("\"", "\"\"");
        pole = '"' + pole + '"';
    }
    return pole;
}

QString TextCsv(const QVariant &hodnota, TDruhBunky druh)
{
    if (PrazdnaHodnota(hodnota))
        return {};
    switch (druh) {
    case TDruhBunky::Datum:
        return hodnota.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case TDruhBunky::DatumCas:
        return hodnota.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case TDruhBunky::Desatinne:
        // The decimal comma of the Slovak spreadsheets that read ';' lists.
        return QString::number(hodnota.toDouble(), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    case TDruhBunky::Cislo:
    case TDruhBunky::Text:
        break;
    }
    return hodnota.toString();
}

int ExportujCsv(QList<TTabulkaExportu> &tabulky, const QString &subor)
{
    QSaveFile f(subor);
    if (!f.open(QIODevice::WriteOnly))
        throw TChybaExportu(QStringLiteral("Súbor %1 sa nepodarilo vytvoriť: %2")
                                .arg(QDir::toNativeSeparators(subor), f.errorString()));
    // The UTF-8 byte order mark lets spreadsheets recognise the encoding.
    QByteArray obsah("\xEF\xBB\xBF");
    int riadkov = 0;
    for (int t = 0; t < tabulky.size(); ++t) {
        TTabulkaExportu &tabulka = tabulky[t];
        // Each table after the first starts with an extra line break, which leaves one blank line
        // between tables.
        if (t > 0)
            obsah += "\r\n";
        QByteArrayList pola;
        for (const TStlpecExportu &stlpec : std::as_const(tabulka.Stlpce))
            pola << PoleCsv(stlpec.Titulok);
        obsah += pola.join(';') + "\r\n";
        QVariantList hodnoty;
        while (tabulka.DalsiRiadok(hodnoty)) {
            pola.clear();
            for (int s = 0; s < tabulka.Stlpce.size(); ++s)
                pola << PoleCsv(s < hodnoty.size() ? TextCsv(hodnoty[s], tabulka.Stlpce[s].Druh) : QString());
            obsah += pola.join(';') + "\r\n";
            ++riadkov;
        }
    }
    // All content is built in memory and written at once. commit replaces the target only after a
    // full write; without it QSaveFile discards its temporary.
    if (f.write(obsah) != obsah.size() || !f.commit())
        throw TChybaExportu(QStringLiteral("Súbor %1 sa nepodarilo zapísať: %2")
                                .arg(QDir::toNativeSeparators(subor), f.errorString()));
    return riadkov;
}

} // namespace

TDruhBunky DruhBunky(QMetaType typ)
{
    // Floating types get one decimal, integer and char types are plain numbers, and everything
    // else, booleans included, is written as text.
    switch (typ.id()) {
    case QMetaType::QDate:
        return TDruhBunky::Datum;
    case QMetaType::QDateTime:
        return TDruhBunky::DatumCas;
    case QMetaType::Double:
    case QMetaType::Float:
        return TDruhBunky::Desatinne;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return TDruhBunky::Cislo;
    default:
        return TDruhBunky::Text;
    }
}

TTabulkaExportu TabulkaDotazu(QSqlQuery &dotaz, const QList<TStlpecDotazu> &stlpce, const QString &nazov)
{
    const QSqlRecord zaznam = dotaz.record();
    TTabulkaExportu tabulka{nazov, {}, {}};
    QList<int> poradie;
    for (const auto &[meno, titulok] : stlpce) {
        // poradie maps each export column to its index in the query, so a row is read in the
        // export's order.
        const int index = zaznam.indexOf(meno);
        if (index < 0)
            continue;
        poradie << index;
        tabulka.Stlpce << TStlpecExportu{titulok.isEmpty() ? meno : titulok, DruhBunky(zaznam.field(index).metaType())};
    }
    // The reader keeps a reference to the query, which must stay alive until the export ends; each
    // call advances it by one row.
    tabulka.DalsiRiadok = [&dotaz, poradie](QVariantList &riadok) {
        if (!dotaz.next())
            return false;
        riadok.resize(poradie.size());
        for (int i = 0; i < poradie.size(); ++i)
            riadok[i] = dotaz.value(poradie[i]);
        return true;
    };
    return tabulka;
}

TTabulkaExportu TabulkaModelu(QAbstractItemModel &model, const QList<int> &stlpce, const QString &nazov)
{
    // All rows are fetched first, so rowCount is the full count for both the kind scan and the
    // reader.
    while (model.canFetchMore({}))
        model.fetchMore({});
    TTabulkaExportu tabulka{nazov, {}, {}};
    const int riadkov = model.rowCount();
    for (const int stlpec : stlpce) {
        TStlpecExportu s{model.headerData(stlpec, Qt::Horizontal).toString(), TDruhBunky::Text};
        // The kind comes from the first non-empty value in the column; a column holding only empty
        // values stays Text.
        for (int r = 0; r < riadkov; ++r) {
            // EditRole gives the stored value rather than its display text, so dates and numbers
            // keep their types.
            const QVariant hodnota = model.index(r, stlpec).data(Qt::EditRole);
            if (!PrazdnaHodnota(hodnota)) {
                s.Druh = DruhBunky(hodnota.metaType());
                break;
            }
        }
        tabulka.Stlpce << s;
    }
    // riadok is the lambda's own counter, starting at 0. The model is held by reference and must
    // outlive the export.
    tabulka.DalsiRiadok = [&model, stlpce, riadok = 0](QVariantList &hodnoty) mutable {
        if (riadok >= model.rowCount())
            return false;
        hodnoty.resize(stlpce.size());
        for (int i = 0; i < stlpce.size(); ++i)
            hodnoty[i] = model.index(riadok, stlpce[i]).data(Qt::EditRole);
        ++riadok;
        return true;
    };
    return tabulka;
}

int Exportuj(QList<TTabulkaExportu> &tabulky, const QString &subor)
{
    // Only a .csv ending, in any letter case, gives CSV; any other name is written as a workbook.
    return subor.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? ExportujCsv(tabulky, subor)
                                                                       : ExportujXlsx(tabulky, subor);
}

QString FilterExportu()
{
    return QStringLiteral("Zošit Excelu (*.xlsx);;CSV – UTF-8, oddelené bodkočiarkou (*.csv)");
}
