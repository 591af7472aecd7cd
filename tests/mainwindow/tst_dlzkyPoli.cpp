// Every edit of the program whose text is saved to a column takes what the
// column holds, as the database defines it: the program's windows are all
// built, and each bound edit's limit is compared with its column, read here
// from information_schema on the test's own.
#include <QApplication>
#include <QLineEdit>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QValidator>

#include "FHlavny.h"
#include "FCiselniky.h"
#include "FMajitelia.h"
#include "FPrvaFarma.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "UOvladanie.h"
#include "ZaznamHlavneho.h"

namespace {

// The edits that save to a column, by their window: none may lose its binding.
struct TViazanePole
{
    // The objectName that Okno looks for among all of the application's widgets.
    const char *okno;
    // The objectName of the QLineEdit child that is looked up inside that window.
    const char *edit;
    // The expected value of the edit's VlastnostStlpca property, as "table.column".
    // PorovnajSoStlpcom splits it at the dot and requires exactly two parts.
    const char *stlpec;
};
// poliaViazaneNaStlpce checks that the number of bound edits found in all windows equals this
// table's size. A newly bound edit anywhere therefore needs a row here. Each row must name a
// different widget, because the sweep counts each widget once.
const TViazanePole viazanePolia[] = {
    {"FormPrvaFarma", "EditCisFarmy", "FarlLic.CisFarmy"},
    {"FormPrvaFarma", "EditNazov", "FarlLic.Nazov"},
    {"FrameFarma", "DBEditCisloFarmy", "FarlLic.CisFarmy"},
    {"FrameFarma", "DBEditNazov", "FarlLic.Nazov"},
    {"FrameFarma", "DBEditUlica", "FarlLic.Ulica"},
    {"FrameFarma", "DBEditPCislo", "FarlLic.PCislo"},
    {"FrameFarma", "DBEditObec", "FarlLic.Obec"},
    {"FrameFarma", "DBEditPSC", "FarlLic.PSC"},
    {"FrameFarma", "DBEditFirmaNazov", "FarlLic.DFirma"},
    {"FrameFarma", "DBEditICO", "FarlLic.DrICO"},
    {"FrameFarma", "DBEditTitulPred", "FarlLic.DTitulPred"},
    {"FrameFarma", "DBEditMeno", "FarlLic.DMeno"},
    {"FrameFarma", "DBEditPriezvisko", "FarlLic.DPriezvisko"},
    {"FrameFarma", "DBEditTitulZa", "FarlLic.DTiltulZa"},
    {"FrameFarma", "EditDatNar", "FarlLic.DDatNar"},
    {"FrameFarma", "DBEditDUlica", "FarlLic.DUlica"},
    {"FrameFarma", "DBEditDPCislo", "FarlLic.DPCislo"},
    {"FrameFarma", "DBEditDPSC", "FarlLic.DPSC"},
    {"FrameFarma", "DBEditDObec", "FarlLic.DObec"},
    {"FrameFarma", "DBEditTelefon", "FarlLic.DTelefon"},
    {"FrameFarma", "DBEditFax", "FarlLic.DFax"},
    {"FrameFarma", "DBEditEMail", "FarlLic.DEmail"},
    {"FormNaseFarmy", "DBEditNazov", "FarlLic.Nazov"},
    {"FormNaseFarmy", "DBEditUlica", "FarlLic.Ulica"},
    {"FormNaseFarmy", "DBEditPCislo", "FarlLic.PCislo"},
    {"FormNaseFarmy", "DBEditPSC", "FarlLic.PSC"},
    {"FormNaseFarmy", "DBEditObec", "FarlLic.Obec"},
    {"FormNaseFarmy", "DBEditDTitulPred", "FarlLic.DTitulPred"},
    {"FormNaseFarmy", "DBEditDMeno", "FarlLic.DMeno"},
    {"FormNaseFarmy", "DBEditDPriezvisko", "FarlLic.DPriezvisko"},
    {"FormNaseFarmy", "DBEditDTiltulZa", "FarlLic.DTiltulZa"},
    {"FormNaseFarmy", "DBEditDPSC", "FarlLic.DPSC"},
    {"FormNaseFarmy", "DBEditDUlica", "FarlLic.DUlica"},
    {"FormNaseFarmy", "DBEditDPCislo", "FarlLic.DPCislo"},
    {"FormNaseFarmy", "DBEditDObec", "FarlLic.DObec"},
    {"FormNaseFarmy", "DBEditDTelefon", "FarlLic.DTelefon"},
    {"FormNaseFarmy", "DBEditDFax", "FarlLic.DFax"},
    {"FormNaseFarmy", "DBEditDEmail", "FarlLic.DEmail"},
    {"FormNovyPrisun", "DBEditFarmaPrisunu", "pohyby.POCisFarmy"},
    {"FormNovyPrisun", "DBEditZvieraCislo", "pohyby.JCNARV"},
    {"FormNovyPrisun", "DBEditPovodneCislo", "pohyby.PovNARV"},
    {"FormNovyPrisun", "DBEditMatkaCislo", "pohyby.MaJCNARV"},
    {"FormNovyPrisun", "DBEditDonorkaCislo", "pohyby.DonorJCNARV"},
    {"FormNovyPrisun", "DBEditkrv1", "pohyby.Pk1"},
    {"FormNovyPrisun", "DBEditkrv2", "pohyby.Pk2"},
    {"FormNovyPrisun", "DBEditkrv3", "pohyby.Pk3"},
    {"FormNovyPrisun", "DBEditkrv4", "pohyby.Pk4"},
    {"FormNovyPrisun", "EditOtecRegister", "pohyby.Otregister"},
    {"FormNovyPrisun", "DBEditOtecCislo", "pohyby.OtJCNARV"},
    {"FormNovyPrisun", "DBEditUsneCisloLave", "pohyby.LUC"},
    {"FormNovyPrisun", "DBEditUsneCisloPrave", "pohyby.PUC"},
    {"FormOpravaPrisunu", "MaskEditFarmaPrisunu", "pohyby.POCisFarmy"},
    {"FormOpravaPrisunu", "MaskEditZvieraCislo", "pohyby.JCNARV"},
    {"FormOpravaPrisunu", "EditPovodneCislo", "pohyby.PovNARV"},
    {"FormOpravaPrisunu", "MaskEditOtecCislo", "pohyby.OtJCNARV"},
    {"FormOpravaPrisunu", "MaskEditMatkaCislo", "pohyby.MaJCNARV"},
    {"FormOpravaPrisunu", "MaskEditDonorkaCislo", "pohyby.DonorJCNARV"},
    {"FormOpravaPrisunu", "EditK1", "pohyby.Pk1"},
    {"FormOpravaPrisunu", "Editk2", "pohyby.Pk2"},
    {"FormOpravaPrisunu", "Editk3", "pohyby.Pk3"},
    {"FormOpravaPrisunu", "Editk4", "pohyby.Pk4"},
    {"FormOpravaPrisunu", "MaskEditRegister", "pohyby.Otregister"},
    {"FormOpravaPrisunu", "EditUsneCisloLave", "pohyby.LUC"},
    {"FormOpravaPrisunu", "EditUsneCisloPrave", "pohyby.PUC"},
    {"FormOpravaPrisunu", "EditZvieraStat", "pohyby.ZVStat"},
    {"FormOpravaPrisunu", "EditZvieraCislo", "pohyby.JCNARV"},
    {"FormOdsun", "EditFarmaKam", "pohyby.POCisFarmy"},
    {"FormOdsun", "MaskEditICO", "pohyby.OVlastnik"},
    {"FormOpravaOdsunu", "MaskEditZvieraCislo", "pohyby.JCNARV"},
    {"FormOpravaOdsunu", "MaskEditFarmaKam", "pohyby.POCisFarmy"},
    {"FormOpravaOdsunu", "MaskEditICO", "pohyby.OVlastnik"},
};

// Returns the first widget that QApplication::allWidgets lists with this objectName, whether or
// not it is top-level. Returns nullptr when no widget has the name.
QWidget *Okno(const char *meno)
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String(meno))
            return w;
    }
    return nullptr;
}

} // namespace

// init and cleanup bracket each test slot with ZacniTest and SkonciTest. PripravDatabazu runs
// once, before the first slot.
class TestDlzkyPoli : public TTestSDatabazou
{
    Q_OBJECT

private:
    // The edit's limit against its column's definition read from information_schema.
    void PorovnajSoStlpcom(QLineEdit *edit)
    {
        // An empty property means the edit is not bound. The sweep in poliaViazaneNaStlpce skips
        // such edits before calling this.
        const QString stlpec = edit->property(VlastnostStlpca).toString();
        const QStringList meno = stlpec.split(QLatin1Char('.'));
        // For example, "FarlLic.Nazov" gives {"FarlLic", "Nazov"}. Any other number of dots fails
        // here, before the query is built.
        QCOMPARE(meno.size(), 2);
        // When no column matches, value(0) yields an empty row. DATA_TYPE then reads empty, and
        // the check below fails with the kde message.
        const TestDB::TRiadok definicia =
            TestDB::RiadkyPodlaStlpcov(db(), QStringLiteral("SELECT DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, "
                                                            "NUMERIC_PRECISION, NUMERIC_SCALE FROM information_schema.COLUMNS "
                                                            "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '%1' "
                                                            "AND COLUMN_NAME = '%2'")
                                                 .arg(meno[0], meno[1]))
                .value(0);
        const QString typ = definicia["DATA_TYPE"];
        // The failure message names the window, the edit and the column, so a failing edit among
        // many can be found.
        const QString kde = edit->window()->objectName() + QLatin1Char(' ') + edit->objectName() + QLatin1Char(' ') + stlpec;
        QVERIFY2(!typ.isEmpty(), qPrintable(kde));
        // A date column holds ten characters, the length of dd.mm.yyyy.
        if (typ == QLatin1String("date")) {
            QCOMPARE(edit->maxLength(), 10);
        } else if (typ.endsWith(QLatin1String("int"))) {
            QVERIFY2(edit->maxLength() == definicia["NUMERIC_PRECISION"].toInt(), qPrintable(kde));
            int pozicia = 0;
            QString pismeno = QStringLiteral("a");
            QVERIFY2(edit->validator() && edit->validator()->validate(pismeno, pozicia) == QValidator::Invalid,
                     qPrintable(kde));
        } else if (typ == QLatin1String("float") || typ == QLatin1String("decimal")) {
            // The digits with the decimal comma; a number too long, of too
            // many decimals or with a letter is refused.
            const int cislic = definicia["NUMERIC_PRECISION"].toInt();
            const int desatinnych = definicia["NUMERIC_SCALE"].toInt();
            // One extra character is allowed for the decimal comma. For FLOAT(4,1) the precision
            // is 4 and the scale is 1, so maxLength is 5. "999,9" is accepted, while "9999",
            // "999,99" and "1a" are refused.
            QVERIFY2(edit->maxLength() == cislic + 1, qPrintable(kde));
            const auto platne = [edit](QString text) {
                int pozicia = 0;
                return edit->validator() && edit->validator()->validate(text, pozicia) != QValidator::Invalid;
            };
            // Whole-number digits are the precision minus the scale: 4 - 1 = 3 gives "999".
            const QString cele(cislic - desatinnych, QLatin1Char('9'));
            const QString desatinne(desatinnych, QLatin1Char('9'));
            QVERIFY2(platne(cele + QLatin1Char(',') + desatinne), qPrintable(kde));
            QVERIFY2(!platne(cele + QLatin1Char('9')), qPrintable(kde));
            QVERIFY2(!platne(cele + QLatin1Char(',') + desatinne + QLatin1Char('9')), qPrintable(kde));
            QVERIFY2(!platne(QStringLiteral("1a")), qPrintable(kde));
        } else {
            // Text columns: the limit equals CHARACTER_MAXIMUM_LENGTH. The message also carries
            // the edit's actual maxLength so a mismatch shows both numbers.
            QVERIFY2(edit->maxLength() == definicia["CHARACTER_MAXIMUM_LENGTH"].toInt(),
                     qPrintable(kde + QStringLiteral(": %1").arg(edit->maxLength())));
        }
    }

    // Opens the editor of the grid's first row's cell in the column as the
    // user does, by F2 on the cell.
    QLineEdit *OtvorBunku(QTableView *mriezka, int stlpec)
    {
        // The editor always opens on row 0, so the grid needs at least one row. This is why
        // bunkyViazaneNaStlpce inserts into linie first.
        const QModelIndex bunka = mriezka->model()->index(0, stlpec);
        mriezka->setCurrentIndex(bunka);
        QTest::keyClick(mriezka, Qt::Key_F2);
        // Returns null when F2 opened no editor or the editor is not a QLineEdit. Callers verify
        // the result before using it.
        return qobject_cast<QLineEdit *>(mriezka->indexWidget(bunka));
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init() { ZacniTest(); }
    void cleanup() { SkonciTest(); }

    void poliaViazaneNaStlpce()
    {
        // Okno searches live widgets only, so these forms must stay in scope while both loops run.
        // The windows named in the table must exist among the application's widgets by then.
        TFormHlavny hlavne(*dm);
        TFormPrvaFarma prvaFarma(*dm);
        for (const TViazanePole &pole : viazanePolia) {
            QWidget *okno = Okno(pole.okno);
            QVERIFY2(okno, pole.okno);
            auto *edit = okno->findChild<QLineEdit *>(QLatin1String(pole.edit));
            QVERIFY2(edit, pole.edit);
            // The binding must match the table's column exactly, so a rebound edit fails here with
            // the expected and actual names.
            QCOMPARE(edit->property(VlastnostStlpca).toString(), QLatin1String(pole.stlpec));
        }

        // Each bound edit of every window holds what its column holds.
        int viazanych = 0;
        // Sweeps every QLineEdit in the application that carries the property, including edits not
        // named in the table.
        for (QWidget *w : QApplication::allWidgets()) {
            auto *edit = qobject_cast<QLineEdit *>(w);
            if (!edit || edit->property(VlastnostStlpca).toString().isEmpty())
                continue;
            ++viazanych;
            KROK(PorovnajSoStlpcom(edit));
        }
        // A bound edit missing from the table, or a table row whose edit lost its binding, makes
        // the counts differ.
        QCOMPARE(viazanych, int(std::size(viazanePolia)));

        // What is typed past the column's end is refused, not cut when saved.
        auto *nazov = Okno("FormNaseFarmy")->findChild<QLineEdit *>(QStringLiteral("DBEditNazov"));
        // Seventy characters are typed. The edit keeps only as many as its limit, which was tied
        // to the column's length above.
        QTest::keyClicks(nazov, QString(70, QLatin1Char('x')));
        QCOMPARE(nazov->text(), QString(64, QLatin1Char('x')));
    }

    // The grids edited in place: each shown column's cell editor, opened by
    // its key, holds what the column holds; typed past the end it takes no more.
    void bunkyViazaneNaStlpce()
    {
        // Gives DBGridLinie a row, so the rowCount check and the opening of row 0 can succeed.
        TestDB::Vykonaj(db(), "INSERT INTO linie (skratka, nazov) VALUES ('XYZ', 'Skúšobná')");
        TZaznamHlavneho hlavny;
        TFormMajitelia majitelia(*dm, hlavny);
        TFormCiselniky ciselniky(*dm);
        // Each dialog paired with the objectName of its grid that is edited in place.
        const QList<std::pair<QDialog *, const char *>> mriezky = {{&majitelia, "DBGridMajitelia"},
                                                                   {&ciselniky, "DBGridLinie"}};
        int bunky = 0;
        for (const auto &[okno, meno] : mriezky) {
            okno->show();
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            auto *mriezka = okno->findChild<QTableView *>(QLatin1String(meno));
            QVERIFY2(mriezka && mriezka->model()->rowCount() > 0, meno);
            // In a dialog with tabs, the grid's page is made current so the grid is shown and F2
            // can reach it.
            if (auto *zalozky = okno->findChild<QTabWidget *>())
                zalozky->setCurrentWidget(mriezka->parentWidget());
            for (int stlpec = 0; stlpec < mriezka->model()->columnCount(); ++stlpec) {
                // Hidden columns are skipped and are not counted.
                if (mriezka->isColumnHidden(stlpec))
                    continue;
                QLineEdit *editor = OtvorBunku(mriezka, stlpec);
                QVERIFY2(editor, qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(meno)).arg(stlpec)));
                const auto *tabulka = qobject_cast<const QSqlTableModel *>(mriezka->model());
                // For example, a column of the linie table must report "linie." followed by its
                // field name.
                QCOMPARE(editor->property(VlastnostStlpca).toString(),
                         tabulka->tableName() + QLatin1Char('.') + tabulka->record().fieldName(stlpec));
                KROK(PorovnajSoStlpcom(editor));
                ++bunky;
                // Escape closes the editor without committing. QTRY_VERIFY waits until the editor
                // is really gone before the next column's editor is opened.
                QTest::keyClick(editor, Qt::Key_Escape);
                QTRY_VERIFY(!mriezka->indexWidget(mriezka->currentIndex()));
            }
        }
        // Counted over both grids together, so showing or hiding a column in either grid changes
        // this total.
        QCOMPARE(bunky, 15 + 2);

        // Typed past the column's end, the cell keeps what the column holds.
        auto *mriezka = majitelia.findChild<QTableView *>(QStringLiteral("DBGridMajitelia"));
        // Opens the cell of the owners grid's PSC column in the first row.
        QLineEdit *psc = OtvorBunku(mriezka, qobject_cast<QSqlTableModel *>(mriezka->model())->fieldIndex("PSC"));
        QVERIFY(psc);
        // The cell's current value is cleared first, so the typed text is the whole content.
        psc->clear();
        QTest::keyClicks(psc, QStringLiteral("0360199"));
        // Of the seven digits "0360199", only five are kept.
        QCOMPARE(psc->text(), QStringLiteral("03601"));
        // Escape discards the typed value, so the row is not saved. The dialogs are hidden before
        // they are destroyed at the end of the scope.
        QTest::keyClick(psc, Qt::Key_Escape);
        majitelia.hide();
        ciselniky.hide();
    }
};

// QTEST_MAIN supplies main(), which runs the slots in their declared order.
QTEST_MAIN(TestDlzkyPoli)
#include "tst_dlzkyPoli.moc"
