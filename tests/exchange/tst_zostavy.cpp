// The report engine: layouts of the report project filled with parameters
// and rows, and a run through its set-up dialog to the preview, a PDF or an
// RTF file.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <list>

#include "DMZostavy.h"
#include "OdpovedeOknam.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "TestSubor.h"
#include "UFormaty.h"
#include "UStrankyZostavy.h"

namespace {

// Builds a record whose fields keep the order of the pairs given. Each field takes its type from
// its value's meta type, so a null QDate variant gives a QDate field that holds null.
QSqlRecord Zaznam(const QList<QPair<QString, QVariant>> &stlpce)
{
    QSqlRecord zaznam;
    for (const auto &[meno, hodnota] : stlpce) {
        QSqlField pole(meno, hodnota.metaType());
        pole.setValue(hodnota);
        zaznam.append(pole);
    }
    return zaznam;
}

// A column of a report's list: its heading and the values printed in it,
// each "NAME:kind length" (n digits, c code letters, t words, d a date).
struct TStlpecTestu
{
    // The heading the test expects in row 0 of this column, in the report's own words.
    QString Nadpis;
    // Field specs whose printed values, joined by a blank, make the text the test expects in the
    // cell.
    QStringList Polia;
};
// One list of a report: the connection its rows come from, and its columns from left to right.
struct TTabulkaTestu
{
    // The name under which the list's query is handed to NastavSpojenie.
    QString Spojenie;
    QList<TStlpecTestu> Stlpce;
};

// The value of a field in row r of a test list: the longest the field
// holds, none, or a short one, in turn.
QVariant HodnotaTestu(const QString &pole, int r)
{
    // For "JCNARV:n12" druh is 'n' and dlzka is 12. For a date spec such as "DatNar:d", dlzka
    // comes out 0, which the date branch never reads.
    const QChar druh = pole.section(QLatin1Char(':'), 1).at(0);
    const int dlzka = pole.section(QLatin1Char(':'), 1).mid(1).toInt();
    // Rows cycle through three cases. With r % 3, rows 0, 3, 6… get the longest value, rows 1, 4…
    // none, and rows 2, 5… a short one.
    const int typ = r % 3;
    // A date row of kind 1 is a null QDate variant, so the SQL gets a typed NULL. The other rows
    // get one of two fixed dates.
    if (druh == QLatin1Char('d'))
        return typ == 1 ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(typ == 0 ? QDate(2026, 12, 13) : QDate(2008, 3, 5));
    // A non-date empty value is an empty string, which adds nothing to the expected cell text.
    if (typ == 1)
        return QString();
    // Digits are eights. "n12" gives twelve of them in the longest row and a single one in the
    // short row.
    if (druh == QLatin1Char('n'))
        return QString(typ == 0 ? dlzka : 1, QLatin1Char('8'));
    if (druh == QLatin1Char('c'))
        return QString(typ == 0 ? dlzka : 1, QLatin1Char('W'));
    // The phrase is repeated dlzka / 60 + 1 times so that left(dlzka) can reach the full length;
    // "t120" takes three copies. The cut may end mid-word. trimmed() drops an edge blank, so the
    // expected text matches what a cell shows.
    const QString slova = QStringLiteral("Žltá Wendula Ťažká Šťastná Ďumbier Čučoriedka Ňufák Ľubica Wyžrebená Mašľa ")
                              .repeated(dlzka / 60 + 1);
    return typ == 0 ? slova.left(dlzka).trimmed() : QStringLiteral("Ďumbier");
}

// Expected printed text of a test value: dates go through FormatujDatum in the display format, and
// everything else through its plain string.
QString TextHodnotyTestu(const QVariant &hodnota)
{
    return hodnota.typeId() == QMetaType::QDate ? FormatujDatum(hodnota.toDate(), FormatZobraz) : hodnota.toString();
}

// The layout's own text with its shared parts, for the parameters it names.
QString TextRozlozenia(const QString &projekt, const QString &zostava)
{
    // Appends the layout and the shared "hlavicka" and "registerRiadky" files from the project
    // directory. A file that cannot be opened adds nothing. The text is only scanned for parameter
    // marks, never rendered.
    QString text;
    for (const QString &subor : {zostava, QStringLiteral("hlavicka"), QStringLiteral("registerRiadky")}) {
        QFile f(QDir(projekt).filePath(subor + ".html"));
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

} // namespace

// Each test gets a fresh TDataModuleZostavy over the test database and a query of farm 1's
// animals. It uses a temporary copy of the report project that also holds the test layout
// ReportSkuska.
class TestZostavy : public TTestSDatabazou
{
    Q_OBJECT

    QTemporaryDir projekt;
    // Created in init and reset in cleanup before the query is replaced and SkonciTest runs.
    std::unique_ptr<TDataModuleZostavy> zostavy;
    // Handed by address to NastavSpojenie under "Zvierata". cleanup resets zostavy before
    // replacing this query.
    QSqlQuery zvierata;

    // Pulls in the shared heading through {{>hlavicka}} and prints the parameter pPohlavie. It
    // repeats the row between {{#Zvierata}} and {{/Zvierata}} once for each record of the
    // "Zvierata" connection.
    static inline const QString layoutZvierat = QStringLiteral(
        "{{>hlavicka}}\n<h2>Zvieratá: {{pPohlavie}}</h2>\n"
        "<table class=\"riadky\"><tr><th>Zviera</th><th>Narodené</th><th class=\"cislo\">Podiel</th></tr>\n"
        "{{#Zvierata}}<tr><td>{{ZVStat}} {{JCNARV}}</td><td>{{DatNar}}</td><td class=\"cislo\">{{Pk1}}</td></tr>\n"
        "{{/Zvierata}}</table>\n");


private slots:
    // Runs once per test case. The project files are copied a single time, since QFile::copy
    // refuses to overwrite a file that already exists.
    void initTestCase()
    {
        PripravDatabazu();
        // Every file of the directory named by VURADEDE_ZOSTAVY goes into the temporary project,
        // so the real layouts are tested in place.
        for (const QFileInfo &subor : QDir(QStringLiteral(VURADEDE_ZOSTAVY)).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(subor.absoluteFilePath(), projekt.filePath(subor.fileName())));
        // Adds the test's own layout next to the real ones.
        QVERIFY(ZapisTestovySubor(projekt.filePath("ReportSkuska.html"), layoutZvierat.toUtf8()));
    }
    void init()
    {
        // Sets up the test's database state before the module and query are built on it.
        ZacniTest();
        zostavy = std::make_unique<TDataModuleZostavy>(*dm);
        zostavy->AdresarProjektu = projekt.path();
        zvierata = QSqlQuery(db());
        // Farm 1's animals are ordered by number, which fixes the row order the file test expects.
        zvierata.prepare("SELECT ZVStat, JCNARV, DatNar, Pk1 FROM RegZv WHERE Farma_ID = :farma ORDER BY JCNARV");
        zvierata.bindValue(":farma", 1);
        // Bound under the section name used in layoutZvierat.
        zostavy->NastavSpojenie("Zvierata", &zvierata);
        // The second animal's share becomes 12.5, so zostavaDoSuboru expects "12.5" in that row
        // and "100" in the others.
        TestDB::Vykonaj(db(), "UPDATE RegZv SET Pk1 = 12.5 WHERE JCNARV = '000000000102'");
    }
    void cleanup()
    {
        // The module goes first, then its query, then the test's database state.
        zostavy.reset();
        zvierata = QSqlQuery();
        SkonciTest();
    }

    // Values as a farmer reads them: escaped, dates dd.mm.yyyy, a missing
    // date blank, shares in their shortest form.
    void hodnotyVRozlozeni_data()
    {
        // Each value goes into a row field and, as its string plus "|", into a parameter. The html
        // column is only what the field should print.
        QTest::addColumn<QVariant>("hodnota");
        QTest::addColumn<QString>("html");
        QTest::newRow("text s & a <") << QVariant("Farma & syn <s.r.o.>") << "Farma &amp; syn &lt;s.r.o.&gt;";
        QTest::newRow("dátum") << QVariant(QDate(2008, 3, 5)) << "05.03.2008";
        // NulovyDatum must print blank in a row, just like a NULL date.
        QTest::newRow("chýbajúci dátum") << QVariant(NulovyDatum) << "";
        QTest::newRow("NULL") << QVariant(QMetaType(QMetaType::QDate)) << "";
        QTest::newRow("podiel 12.5") << QVariant(12.5) << "12.5";
        QTest::newRow("podiel 100") << QVariant(100.0) << "100";
        QTest::newRow("slovenské písmená") << QVariant("Žltá ľalia") << "Žltá ľalia";
    }
    // Checks formatting of row values against plain escaping of parameters.
    void hodnotyVRozlozeni()
    {
        QFETCH(QVariant, hodnota);
        QFETCH(QString, html);
        // The parameter is wrapped in [] and each row in <>. The second row's "2." shows that text
        // looking like a number passes unchanged.
        QVERIFY(ZapisTestovySubor(projekt.filePath("ReportHodnota.html"), "[{{pText}}]{{#Riadky}}<{{Hodnota}}>{{/Riadky}}"));
        TDataZostavy data;
        // Parameters are strings, so the expected bracket part is only the escaped string. A date
        // parameter thus stays "2008-03-05|", not dd.mm.yyyy.
        data.Parametre["pText"] = hodnota.toString() + "|";
        data.Spojenia["Riadky"] = {Zaznam({{"Hodnota", hodnota}}), Zaznam({{"Hodnota", QVariant("2.")}})};
        const TProjektZostav p(projekt.path());
        QCOMPARE(p.Html("ReportHodnota", data),
                 "[" + hodnota.toString().toHtmlEscaped() + "|]<" + html + "><2.>");
        // The layout's connections are the section names it repeats, here only "Riadky".
        QCOMPARE(p.Spojenia("ReportHodnota"), QStringList{"Riadky"});
    }

    // A layout or project that is missing or broken runs no report.
    void chybnyProjekt_data()
    {
        // An empty adresar means the project itself. Otherwise it names a subdirectory that does
        // not exist.
        QTest::addColumn<QString>("adresar");
        QTest::addColumn<QString>("rozlozenie");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("neznáma hodnota") << "" << "{{pNic}}" << "Rozloženie zostavy ReportChyba je chybné: neznáma hodnota {{pNic}}.";
        QTest::newRow("bez konca opakovania") << "" << "{{#Riadky}}<{{Hodnota}}>"
                                              << "Rozloženie zostavy ReportChyba je chybné: chýba {{/Riadky}}.";
        QTest::newRow("koniec navyše") << "" << "x{{/Riadky}}"
                                       << "Rozloženie zostavy ReportChyba je chybné: nadbytočné {{/Riadky}}.";
        // A null layout writes no file, as opposed to the written text of the other rows.
        QTest::newRow("chýba rozloženie") << "" << QString() << "V projekte zostáv chýba súbor %1/ReportChyba.html, zostava sa nedá vytlačiť.";
        QTest::newRow("chýba projekt") << "nie-je" << "x" << "Projekt zostáv %1 chýba, zostava sa nedá vytlačiť.";
    }
    void chybnyProjekt()
    {
        QFETCH(QString, adresar);
        QFETCH(QString, rozlozenie);
        QFETCH(QString, chyba);
        // cesta is the directory the message should name.
        const QString cesta = adresar.isEmpty() ? projekt.path() : projekt.filePath(adresar);
        // Removes a layout left by an earlier row, so "chýba rozloženie" really finds none.
        QFile::remove(projekt.filePath("ReportChyba.html"));
        if (!rozlozenie.isNull())
            QVERIFY(ZapisTestovySubor(projekt.filePath("ReportChyba.html"), rozlozenie.toUtf8()));
        TDataZostavy data;
        data.Spojenia["Riadky"] = {Zaznam({{"Hodnota", QVariant(1)}})};
        try {
            // Html is expected to throw TChybaZostavy. Reaching QFAIL means the layout was
            // accepted.
            TProjektZostav(cesta).Html("ReportChyba", data);
            QFAIL("the report was laid out");
        } catch (const TChybaZostavy &c) {
            // %1 stands for cesta. For "chýba projekt" that is the project path plus "/nie-je".
            QCOMPARE(c.Text(), chyba.contains("%1") ? chyba.arg(cesta) : chyba);
        }
    }

    // The whole run: the set-up dialog, the file dialog, the file; what a
    // person reads in the PDF and the RTF is the heading and every row.
    void zostavaDoSuboru_data()
    {
        // typ 0 is PDF and 1 is RTF. It picks both the output in the set-up window and the
        // expected filter and extension.
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("subor");
        QTest::addColumn<QString>("filter");
        QTest::newRow("PDF") << 0 << "zvierata.pdf" << "Adobe Acrobat (PDF) (*.pdf)";
        QTest::newRow("RTF") << 1 << "zvierata.rtf" << "Rich Text Format (RTF) (*.rtf)";
    }
    void zostavaDoSuboru()
    {
        QFETCH(int, typ);
        QFETCH(QString, subor);
        QFETCH(QString, filter);
        QTemporaryDir vystup;
        // The file dialog is answered with a path in a temporary directory, and the set-up window
        // with the chosen output.
        spravy->Subory << vystup.filePath(subor);
        spravy->Okna << NastaveniaZostavy(typ == 0 ? TVystupZostavy::Pdf : TVystupZostavy::Rtf);
        QVERIFY(zostavy->Spusti("ReportSkuska", {{"pPohlavie", "všetky & iné"}}, {"Skuska", "A10001", "7", QDate(2026, 12, 13)}));
        QCOMPARE(spravy->Dialogy.size(), 1);
        // Exactly one save dialog with the output's filter. The file is written where the answer
        // points, not where it was proposed.
        QVERIFY(spravy->Dialogy[0].Ulozit);
        QCOMPARE(spravy->Dialogy[0].Filter, filter);
        QCOMPARE(spravy->Dialogy[0].Subor,
                 QDir(dm->Nastavenia().Koren).filePath("Vystup/Skuska_A10001_c7_2026-12-13." + subor.right(3)));
        // The user has the written file before him.
        QCOMPARE(spravy->Ukazane, (QList<QPair<QString, qsizetype>>{{vystup.filePath(subor), 0}}));
        // The PDF reads a table's row as a line, the RTF's reader each cell on its own.
        const QList<QStringList> riadky = {{"Individuálny register HD"},
                                           {"Farma: A10001 PD Dolný Háj", "Adresa: Hlavná 12, 94901 Dolný Háj"},
                                           {"Držiteľ: PD Dolný Háj", "IČO: 31234567"},
                                           {"Zvieratá: všetky & iné"},
                                           {"Zviera", "Narodené", "Podiel"},
                                           {"SK 000000000101", "14.03.2019", "100"},
                                           {"SK 000000000102", "02.05.2021", "12.5"},
                                           {"SK 000000000103", "20.11.2025", "100"}};
        // For PDF the cells of a table row join into one line with blanks. For RTF each cell is
        // its own line. Only the PDF adds the page foot "strana 1 z 1" last.
        QStringList ocakavane;
        for (const QStringList &riadok : riadky)
            if (typ == 0)
                ocakavane << riadok.join(' ');
            else
                ocakavane << riadok;
        if (typ == 0)
            ocakavane << "strana 1 z 1";
        // The text read back from the file must match the expected lines in order.
        QCOMPARE(TextSuboru(vystup.filePath(subor)).join(QLatin1Char('\n')), ocakavane.join(QLatin1Char('\n')));
        // A successful run shows no message.
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    // First a run to the preview, then one cancelled in the set-up window.
    void nahladAZrusenie()
    {
        QString nahlad;
        QPrintPreviewWidget::ZoomMode zvacsenie = QPrintPreviewWidget::CustomZoom;
        // The first answer picks the preview. The second reads the preview dialog's title and the
        // zoom mode of its QPrintPreviewWidget.
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Nahlad) << OdpovedOknu([&](QDialog &okno) {
            nahlad = okno.windowTitle();
            zvacsenie = okno.findChild<QPrintPreviewWidget *>()->zoomMode();
        });
        QVERIFY(zostavy->Spusti("ReportSkuska", {{"pPohlavie", "samice"}}, {"Skuska", "A10001"}));
        QCOMPARE(nahlad, QStringLiteral("Náhľad tlače"));
        QCOMPARE(zvacsenie, QPrintPreviewWidget::FitToWidth);
        // A preview writes no file, so nothing is shown as written.
        QVERIFY(spravy->Ukazane.isEmpty());

        // Cancelled in the set-up dialog: nothing runs.
        QString titulok;
        // This answer only reads the title and does not accept, so Spusti must return false.
        spravy->Okna << OdpovedOknu([&](QDialog &okno) { titulok = okno.windowTitle(); });
        QVERIFY(!zostavy->Spusti("ReportSkuska", {}, {"Skuska", "A10001"}));
        QCOMPARE(titulok, QStringLiteral("Nastavenia"));
        // A cancel produces no message.
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    // A layout that cannot be found: the error, and no file.
    void chybajuceRozlozenieNevytvoriSubor()
    {
        QTemporaryDir vystup;
        spravy->Subory << vystup.filePath("nic.pdf");
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Pdf);
        // Spusti returns false, and the only message is the missing file's path in the error text.
        QVERIFY(!zostavy->Spusti("ReportNeexistuje", {}, {"Neexistuje", "A10001"}));
        QCOMPARE(spravy->Texty(), QStringList{"V projekte zostáv chýba súbor " + projekt.filePath("ReportNeexistuje.html") +
                                              ", zostava sa nedá vytlačiť."});
        // Titled "Zostava" and shown with the error icon.
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Zostava"));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        // The save path was answered, yet no file may exist after the failure.
        QVERIFY(!QFile::exists(vystup.filePath("nic.pdf")));
    }

    // Several values in one mark: blanks within a group, ", " between the
    // groups, nothing for what is empty (an address without a street).
    void skupinyHodnot_data()
    {
        // The four values are street, house number, postcode and town, in that order.
        QTest::addColumn<QStringList>("hodnoty");
        QTest::addColumn<QString>("text");
        QTest::newRow("celá adresa") << QStringList{"Hlavná", "12", "94901", "Dolný Háj"} << "Hlavná 12, 94901 Dolný Háj";
        // Empty values drop out, and a group left empty drops its ", " too.
        QTest::newRow("bez ulice") << QStringList{"", "", "94901", "Dolný Háj"} << "94901 Dolný Háj";
        QTest::newRow("obec s číslom") << QStringList{"", "12", "", "Dolný Háj"} << "12, Dolný Háj";
        // A town of a single blank counts as empty, so no separator follows "Hlavná 12".
        QTest::newRow("len ulica") << QStringList{"Hlavná", "12", "", " "} << "Hlavná 12";
        QTest::newRow("prázdna") << QStringList{"", "", "", ""} << "";
    }
    void skupinyHodnot()
    {
        QFETCH(QStringList, hodnoty);
        QFETCH(QString, text);
        // One mark holds two groups split by ", ". The parameter and the row field use the same
        // pattern, so both must give the same text.
        QVERIFY(ZapisTestovySubor(projekt.filePath("ReportAdresa.html"),
                                  "[{{pUlica pPCislo, pPSC pObec}}]{{#Riadky}}<{{Ulica PCislo, PSC Obec}}>{{/Riadky}}"));
        TDataZostavy data;
        const QStringList mena{"Ulica", "PCislo", "PSC", "Obec"};
        QList<QPair<QString, QVariant>> stlpce;
        for (int i = 0; i < mena.size(); ++i) {
            // Each name feeds both the parameter "p" + name and the row column.
            data.Parametre["p" + mena[i]] = hodnoty[i];
            stlpce << qMakePair(mena[i], QVariant(hodnoty[i]));
        }
        data.Spojenia["Riadky"] = {Zaznam(stlpce)};
        QCOMPARE(TProjektZostav(projekt.path()).Html("ReportAdresa", data), "[" + text + "]<" + text + ">");
    }

    // The paper's own counts and dates: the Slovak plural, dd.mm.yyyy for a
    // date of any type and for a document's date as its lines carry it.
    void textyNaPapieri()
    {
        // The form depends on the whole count. 1 takes the first form, 2–4 the second, and 0, 5
        // and up the third. 21 and 22 also take the third.
        const QList<QPair<int, QString>> pocty{{0, "0 zvierat"}, {1, "1 zviera"}, {2, "2 zvieratá"},
                                               {4, "4 zvieratá"}, {5, "5 zvierat"}, {11, "11 zvierat"},
                                               {21, "21 zvierat"}, {22, "22 zvierat"}};
        for (const auto &[pocet, text] : pocty)
            QCOMPARE(PocetSTvarom(pocet, "zviera", "zvieratá", "zvierat"), text);
        // Each field becomes a parameter "p" + name. The text "13. 12. 2026" loses its blanks, a
        // QDateTime loses its time, and an int gives its plain text.
        const QMap<QString, QString> parametre = ParametreZRiadku(
            Zaznam({{"DATUM", QVariant("13. 12. 2026")}, {"KOD", QVariant(1)},
                    {"DatUdal", QVariant(QDateTime(QDate(2026, 3, 5), QTime(10, 30)))}, {"DatNar", QVariant(QDate(2025, 1, 2))}}));
        QCOMPARE(parametre, (QMap<QString, QString>{{"pDATUM", "13.12.2026"}, {"pKOD", "1"},
                                                    {"pDatUdal", "05.03.2026"}, {"pDatNar", "02.01.2025"}}));
    }

    // A proposed file names the report, the farm, the number and the date,
    // and never one that is there already.
    void navrhnutySubor_data()
    {
        QTest::addColumn<QStringList>("existujuce");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("subor");
        // A number adds "_c" + number; an empty number drops the segment.
        QTest::newRow("s číslom") << QStringList() << "1" << "Hlasenie_100234_c1_2026-12-13.pdf";
        QTest::newRow("bez čísla") << QStringList() << "" << "Hlasenie_100234_2026-12-13.pdf";
        // A name that exists gets "_2", and if that exists too, "_3". Another number gives another
        // name with no suffix.
        QTest::newRow("už je") << QStringList{"Hlasenie_100234_c1_2026-12-13.pdf"} << "1"
                               << "Hlasenie_100234_c1_2026-12-13_2.pdf";
        QTest::newRow("už sú dva") << QStringList{"Hlasenie_100234_c1_2026-12-13.pdf", "Hlasenie_100234_c1_2026-12-13_2.pdf"}
                                   << "1" << "Hlasenie_100234_c1_2026-12-13_3.pdf";
        QTest::newRow("iné číslo") << QStringList{"Hlasenie_100234_c1_2026-12-13.pdf"} << "2"
                                   << "Hlasenie_100234_c2_2026-12-13.pdf";
    }
    void navrhnutySubor()
    {
        QFETCH(QStringList, existujuce);
        QFETCH(QString, cislo);
        QFETCH(QString, subor);
        QTemporaryDir adresar;
        // The existing files only need to exist; their content is irrelevant.
        for (const QString &e : existujuce)
            QVERIFY(ZapisTestovySubor(adresar.filePath(e), "staré"));
        // The arguments are the directory, the name parts (report, farm, number, date) and the
        // extension without the dot.
        QCOMPARE(NavrhniSubor(adresar.path(), {"Hlasenie", "100234", cislo, QDate(2026, 12, 13)}, "pdf"),
                 adresar.filePath(subor));
    }

    // Every report printed to PDF with a list of the longest, empty and
    // short values in turn: read back from the PDF, every word lies in its
    // cell, and a cell's words are its values whole; every cell lies in its
    // heading's column; each row on one page; the heading on every page of
    // its list; "strana N z M" at every foot.
    void zostavaNaStrankach_data()
    {
        // najmensiePismo is the smallest point size allowed for words in data rows of that report.
        QTest::addColumn<QString>("zostava");
        QTest::addColumn<QList<TTabulkaTestu>>("tabulky");
        QTest::addColumn<double>("najmensiePismo");
        // Columns shared by several lists. A column's spec order is the order its values are
        // printed in the cell.
        const TStlpecTestu list{"List", {"LIST:n3"}}, riadok{"Riadok", {"CISLO_RIADKU:n2"}}, por{"Por.", {"RIADOK:n4"}};
        const TStlpecTestu znacka{"Ušná značka", {"ZVStat:c2", "JCNARV:n12"}};
        // Nine fields in one cell. The register reuses them under the heading "Plemeno".
        const TStlpecTestu skladba{"Plemenná skladba", {"PL1:c2", "Pk1:n3", "PL2:c2", "Pk2:n3", "PL3:c2", "Pk3:n3",
                                                        "PL4:c2", "Pk4:n3", "PL5:c2"}};
        const TTabulkaTestu hlasenia{"RvDataSetConnectionHlasenia",
                                     {list, riadok, por, {"Štát", {"STAT:c2"}}, {"Číslo zvieraťa", {"REG_CISLO_ZV:n12"}},
                                      {"Kód", {"KOD2:n2"}}, {"Dátum udalosti", {"DatumUdalosti:d"}},
                                      {"Matka", {"STAT_MATKA:c2", "REG_CISLO_MATKA:n12"}}, {"Pl.1", {"PLEMENO_1:c2"}},
                                      {"Krv 1", {"KRV_1:n3"}}, {"Pl.2", {"PLEMENO_2:c2"}}, {"Krv 2", {"KRV_2:n3"}},
                                      {"Pl.3", {"PLEMENO_3:c2"}}, {"Krv 3", {"KRV_3:n3"}}, {"Pl.4", {"PLEMENO_4:c2"}},
                                      {"Krv 4", {"KRV_4:n3"}}, {"Pl.5", {"PLEMENO_5:c2"}}, {"Srsť", {"SRST:c2"}},
                                      {"DK", {"DOJCKR:c1"}}, {"D", {"DOJNICA:c1"}}}};
        const TTabulkaTestu presun{"RvDataSetConnectionPresun",
                                   {list, riadok, por, {"Štát", {"STAT:c2"}}, {"Číslo zvieraťa", {"REG_CISLO_ZV:n12"}},
                                    {"Kód", {"UDALOST:n2"}}, {"Premiestnené", {"DatumPrem:d"}}, {"Úhyn", {"DatumUhynu:d"}}}};
        const TTabulkaTestu zvierata{"RvDataSetConnectionZvierata",
                                     {znacka, {"Pohlavie", {"Popis:t12"}}, {"Dátum nar.", {"DatNar:d"}},
                                      {"Dátum úhynu", {"DatUh:d"}}, {"Matka", {"MaStat:c2", "MaJCNARV:n12"}},
                                      {"Otec línia/reg.", {"OtLinia:t20", "otregister2:n12"}}, skladba,
                                      {"Farba", {"KodFarby:n2"}}, {"Úžit. zameranie", {"nazuzzam:t30"}}}};
        const TTabulkaTestu pohyby{"RvDataSetConnectionPohyby",
                                   {znacka, {"Udalosť", {"Kod:n2"}}, {"Typ", {"nazovtypu:t20"}},
                                    {"Dátum udalosti", {"DatUdal:d"}}, {"Odkiaľ/kam", {"POCisFarmy:c6", "POStat:c2"}},
                                    {"Pohlavie", {"popis:t12"}}, {"Matka", {"MaStat:c2", "Majcnarv:n12"}}, skladba}};
        // The trailing underscore keeps the name off the C++ keyword.
        const TTabulkaTestu register_{"RvDataSetRegister",
                                      {{"Por.", {"riadok:n5"}}, znacka, {"Narodené", {"DatNar:d"}},
                                       {"Pohl.", {"PopisPohl:t8"}}, {"Plemeno", skladba.Polia}, {"Farba", {"kodfarby:n2"}},
                                       {"Matka", {"Mastat:c2", "MaJCNARV:n12"}}, {"Otec", {"otlinia:t20", "otregister2:n12"}},
                                       {"Dojn.", {"Dojnica:c1"}}, {"Dojč.", {"DojcKr:c1"}}, {"Prísun", {"DatUdal:d"}},
                                       {"Odkiaľ", {"POCisFarmy:c6", "POStat:c2"}}, {"Odsun", {"ODatUdal:d"}},
                                       {"Kam", {"OFarma:c6", "OStat:c2"}}, {"Poznámka", {"Poznamka:t60", "OPoznamka:t60"}}}};
        const TTabulkaTestu pohybyRoka{"RvDataSetConnectionPohybyRoka",
                                       {{"Štát", {"ZVStat:c2"}}, {"Číslo zvieraťa", {"JCNARV:n12"}}, {"Udalosť", {"Kod:n2"}},
                                        {"Typ", {"nazovtypu:t20"}}, {"Dátum udalosti", {"DatUdal:d"}},
                                        {"Farma odkiaľ/kam", {"POCisFarmy:c6"}}, {"Štát odkiaľ/kam", {"POStat:c2"}},
                                        {"Pohlavie", {"popis:t12"}}}};
        QTest::newRow("ReportHlasenia") << "ReportHlasenia" << QList<TTabulkaTestu>{hlasenia} << 9.0;
        QTest::newRow("ReportPresuny") << "ReportPresuny" << QList<TTabulkaTestu>{presun} << 9.0;
        QTest::newRow("ReportZvierata") << "ReportZvierata" << QList<TTabulkaTestu>{zvierata} << 8.0;
        QTest::newRow("ReportPohyby") << "ReportPohyby" << QList<TTabulkaTestu>{pohyby} << 8.0;
        QTest::newRow("ReportRegister") << "ReportRegister" << QList<TTabulkaTestu>{register_} << 7.5;
        const TTabulkaTestu historia{"RvDataSetConnectionHistoria",
                                     {{"Kedy", {"Kedy:c19"}}, {"Kto", {"Kto:t30"}}, {"Zviera", {"Zviera:c15"}},
                                      {"Čo", {"Akcia:t30"}}, {"Pohyb", {"Pohyb:t60"}}, {"Zmeny", {"Zmeny:t120"}}}};
        // Three lists in one report. Each is found by its headings, whatever its table index.
        QTest::newRow("ReportKontrola") << "ReportKontrola" << QList<TTabulkaTestu>{register_, pohybyRoka, historia}
                                        << 7.5;
    }
    void zostavaNaStrankach()
    {
        QFETCH(QString, zostava);
        QFETCH(QList<TTabulkaTestu>, tabulky);
        QFETCH(double, najmensiePismo);
        // With the three-way cycle, 50 rows give 17 longest, 17 empty and 16 short rows.
        constexpr int riadkov = 50;
        // Each list's rows as one statement, the longest values first.
        std::list<QSqlQuery> dotazy;
        QList<QList<QStringList>> ocakavane;
        for (const TTabulkaTestu &tabulka : tabulky) {
            QStringList selecty;
            QList<QStringList> bunky;
            for (int r = 0; r < riadkov; ++r) {
                QStringList stlpce;
                QStringList texty;
                for (const TStlpecTestu &stlpec : tabulka.Stlpce) {
                    QStringList hodnoty;
                    for (const QString &pole : stlpec.Polia) {
                        const QVariant hodnota = HodnotaTestu(pole, r);
                        const QString meno = pole.section(QLatin1Char(':'), 0, 0);
                        // Each value becomes an SQL literal. A null date becomes CAST(NULL AS
                        // DATE), so the column keeps a date type. Row 0 of "DatNar:d" gives
                        // DATE'2026-12-13' AS DatNar, and text is quoted as it stands.
                        stlpce << (hodnota.isNull() && hodnota.typeId() == QMetaType::QDate
                                       ? "CAST(NULL AS DATE)"
                                   : hodnota.typeId() == QMetaType::QDate ? "DATE'" + hodnota.toDate().toString(Qt::ISODate) + "'"
                                                                          : "'" + hodnota.toString() + "'")
                                      + " AS " + meno;
                        // Empty texts are left out, so in row 1 a cell of two fields expects ""
                        // rather than a lone blank.
                        if (const QString t = TextHodnotyTestu(hodnota); !t.isEmpty())
                            hodnoty << t;
                    }
                    texty << hodnoty.join(' ');
                }
                // One literal-only SELECT per row.
                selecty << "SELECT " + stlpce.join(", ");
                bunky << texty;
            }
            QSqlQuery &dotaz = dotazy.emplace_back(db());
            // UNION ALL keeps duplicate rows; rows 0 and 3, for instance, are identical.
            QVERIFY(dotaz.prepare(selecty.join(" UNION ALL ")));
            zostavy->NastavSpojenie(tabulka.Spojenie, &dotaz);
            ocakavane << bunky;
        }
        // Every parameter the layout or its shared parts name gets the value "Parameter".
        QMap<QString, QString> parametre;
        // Matches marks that do not open a section (#), close one (/) or pull in a part (>).
        // "{{pUlica pPCislo, pPSC pObec}}" splits on blanks and commas into four names.
        static const QRegularExpression znacka("\\{\\{([^#/>}][^}]*)\\}\\}");
        for (const QRegularExpressionMatch &m : znacka.globalMatch(TextRozlozenia(projekt.path(), zostava)))
            for (const QString &meno : m.captured(1).split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts))
                if (meno.startsWith('p'))
                    parametre[meno] = "Parameter";

        QTemporaryDir vystup;
        const QString subor = vystup.filePath("zostava.pdf");
        // The same document is written to PDF and paged by TStrankyZostavy. The cells expected on
        // each page are then compared with the words SlovaPdf reads back.
        const std::unique_ptr<QTextDocument> dokument = zostavy->Rozloz(zostava, parametre);
        TDataModuleZostavy::Uloz(*dokument, TVystupZostavy::Pdf, subor);
        const TStrankyZostavy strany(*dokument, TDataModuleZostavy::Strana(*dokument));
        const QList<QList<TSlovoPdf>> slova = SlovaPdf(subor);
        // SlovaPdf gives one word list per page, and there must be as many as the layout's pages.
        QCOMPARE(slova.size(), strany.Pocet());
        // 50 rows must spill over a page, or the heading and foot checks prove nothing.
        QVERIFY2(strany.Pocet() > 1, "the list should fill more than one page");

        for (int t = 0; t < tabulky.size(); ++t) {
            const TTabulkaTestu &tabulka = tabulky[t];
            QStringList nadpisy;
            for (const TStlpecTestu &stlpec : tabulka.Stlpce)
                nadpisy << stlpec.Nadpis;
            // The report's table with these headings.
            int cislo = -1;
            QStringList najdene;
            for (int i = 0; cislo < 0 && i < 10; ++i) {
                QStringList hlavicka;
                for (int s = 0; s < strany.Pocet() && hlavicka.isEmpty(); ++s)
                    for (const TBunkaStrany &b : strany.Bunky(s))
                        if (b.Tabulka == i && b.Riadok == 0)
                            hlavicka << b.Text;
                if (hlavicka == nadpisy)
                    cislo = i;
                else if (!hlavicka.isEmpty())
                    najdene << hlavicka.join('|');
            }
            if (cislo < 0)
                QFAIL(qPrintable("no list headed " + nadpisy.join('|') + "; the report's lists: " + najdene.join(" / ")));

            // stranyRiadku collects, for each data row, the page of each of its cells. stlpce
            // keeps each column's left and right edge from its first page.
            QMap<int, QList<int>> stranyRiadku;
            QMap<int, QPair<qreal, qreal>> stlpce;
            for (int s = 0; s < strany.Pocet(); ++s) {
                const QList<TBunkaStrany> bunky = strany.Bunky(s);
                QList<TBunkaStrany> tejto;
                for (const TBunkaStrany &b : bunky)
                    if (b.Tabulka == cislo)
                        tejto << b;
                if (tejto.isEmpty())
                    continue;
                // The heading first on every page of the list.
                QCOMPARE(tejto.first().Riadok, 0);
                // Words from the PDF collected per cell, keyed "row/column".
                QMap<QString, QStringList> slovaBuniek;
                for (const TSlovoPdf &slovo : slova[s]) {
                    for (const TBunkaStrany &b : tejto) {
                        // A word belongs to the cell holding its center, and its whole box must
                        // then fit that cell within 0.3.
                        if (!b.Obdlznik.contains(slovo.Obdlznik.center()))
                            continue;
                        QVERIFY2(b.Obdlznik.adjusted(-0.3, -0.3, 0.3, 0.3).contains(slovo.Obdlznik),
                                 qPrintable(QStringLiteral("'%1' on page %2 leaves its cell in row %3, column %4")
                                                .arg(slovo.Text).arg(s + 1).arg(b.Riadok).arg(nadpisy[b.Stlpec])));
                        // Only data-row words are checked. With 7.5 pt a word's box must be at
                        // least 8.25 high.
                        if (b.Riadok > 0 && !slovo.Text.isEmpty())
                            QVERIFY2(slovo.Obdlznik.height() >= najmensiePismo * 1.1,
                                     qPrintable(QStringLiteral("'%1' is printed smaller than %2 pt").arg(slovo.Text).arg(najmensiePismo)));
                        slovaBuniek[QStringLiteral("%1/%2").arg(b.Riadok).arg(b.Stlpec)] << slovo.Text;
                    }
                }
                for (const TBunkaStrany &b : tejto) {
                    // Row 0 expects the heading. Row r expects ocakavane[t][r - 1], since the
                    // heading is row 0.
                    const QString text = b.Riadok == 0 ? nadpisy.value(b.Stlpec) : ocakavane[t].value(b.Riadok - 1).value(b.Stlpec);
                    // The cell's text as laid out, then the words read from the PDF in reading
                    // order, must both be the expected text.
                    QCOMPARE(b.Text.simplified(), text);
                    QCOMPARE(slovaBuniek.value(QStringLiteral("%1/%2").arg(b.Riadok).arg(b.Stlpec)).join(' '), text.simplified());
                    if (b.Riadok > 0)
                        stranyRiadku[b.Riadok] << s;
                    const auto hranice = qMakePair(b.Obdlznik.left(), b.Obdlznik.right());
                    // The first page a column appears on fixes its edges. Every later page must
                    // match them within 0.01.
                    if (!stlpce.contains(b.Stlpec))
                        stlpce[b.Stlpec] = hranice;
                    QVERIFY2(qAbs(stlpce[b.Stlpec].first - hranice.first) < 0.01 && qAbs(stlpce[b.Stlpec].second - hranice.second) < 0.01,
                             qPrintable(QStringLiteral("column %1 moves on page %2").arg(nadpisy[b.Stlpec]).arg(s + 1)));
                }
            }
            // Every row whole on one page.
            QCOMPARE(stranyRiadku.size(), riadkov);
            // Each row is recorded once per column, all on one page, so the list is nadpisy.size()
            // copies of its first page.
            for (auto it = stranyRiadku.cbegin(); it != stranyRiadku.cend(); ++it)
                QCOMPARE(it.value(), QList<int>(nadpisy.size(), it.value().first()));
            // Columns follow one another left to right without overlapping.
            for (int s = 0; s < nadpisy.size() - 1; ++s)
                QVERIFY(stlpce[s].second <= stlpce[s + 1].first + 0.01);
        }
        // The foot: the page's lowest line.
        for (int s = 0; s < strany.Pocet(); ++s) {
            // The lowest line is the largest top of any word. Words within 1 of it make the foot,
            // which must equal Paticka for that page number and page count.
            qreal spodok = 0;
            for (const TSlovoPdf &slovo : slova[s])
                spodok = qMax(spodok, slovo.Obdlznik.top());
            QStringList paticka;
            for (const TSlovoPdf &slovo : slova[s])
                if (slovo.Obdlznik.top() > spodok - 1)
                    paticka << slovo.Text;
            QCOMPARE(paticka.join(' '), TStrankyZostavy::Paticka(s + 1, strany.Pocet()));
        }
    }
};

// Creates the application object the dialogs need and runs the test slots.
QTEST_MAIN(TestZostavy)
#include "tst_zostavy.moc"
