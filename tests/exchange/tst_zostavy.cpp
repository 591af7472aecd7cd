// The report engine: layouts of the report project filled with parameters
// and rows, and a run through its set-up dialog to the preview, a PDF or an
// RTF file.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "DMZostavy.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "TestSubor.h"
#include "UFormaty.h"

namespace {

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

} // namespace

class TestZostavy : public TTestSDatabazou
{
    Q_OBJECT

    QTemporaryDir projekt;
    std::unique_ptr<TDataModuleZostavy> zostavy;
    QSqlQuery zvierata;

    static inline const QString layoutZvierat = QStringLiteral(
        "{{>hlavicka}}\n<h2>Zvieratá: {{pPohlavie}}</h2>\n"
        "<table class=\"riadky\"><tr><th>Zviera</th><th>Narodené</th><th class=\"cislo\">Podiel</th></tr>\n"
        "{{#Zvierata}}<tr><td>{{ZVStat}} {{JCNARV}}</td><td>{{DatNar}}</td><td class=\"cislo\">{{Pk1}}</td></tr>\n"
        "{{/Zvierata}}</table>\n");

    // Answers the set-up dialog with the chosen output while the returned
    // timer lives; a preview that opens is closed and its title noted.
    std::unique_ptr<QTimer> OdpovedzNastaveniam(const char *volba, int typSuboru = 0, QString *nahlad = nullptr)
    {
        auto casovac = std::make_unique<QTimer>();
        connect(casovac.get(), &QTimer::timeout, this, [volba, typSuboru, nahlad] {
            QWidget *okno = QApplication::activeModalWidget();
            if (okno && okno->objectName() == QLatin1String("TFormNastaveniaZostavy")) {
                okno->findChild<QRadioButton *>(QLatin1String(volba))->setChecked(true);
                okno->findChild<QComboBox *>(QStringLiteral("ComboBoxTypSuboru"))->setCurrentIndex(typSuboru);
                okno->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            } else if (auto *nahladTlace = qobject_cast<QPrintPreviewDialog *>(okno); nahladTlace && nahlad) {
                *nahlad = nahladTlace->windowTitle();
                nahladTlace->reject();
            }
        });
        casovac->start(20);
        return casovac;
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        for (const QFileInfo &subor : QDir(QStringLiteral(VURADEDE_ZOSTAVY)).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(subor.absoluteFilePath(), projekt.filePath(subor.fileName())));
        QVERIFY(ZapisTestovySubor(projekt.filePath("ReportSkuska.html"), layoutZvierat.toUtf8()));
    }
    void init()
    {
        ZacniTest();
        zostavy = std::make_unique<TDataModuleZostavy>(*dm);
        zostavy->AdresarProjektu = projekt.path();
        zvierata = QSqlQuery(db());
        zvierata.prepare("SELECT ZVStat, JCNARV, DatNar, Pk1 FROM RegZv WHERE Farma_ID = :farma ORDER BY JCNARV");
        zvierata.bindValue(":farma", 1);
        zostavy->NastavSpojenie("Zvierata", &zvierata);
        TestDB::Vykonaj(db(), "UPDATE RegZv SET Pk1 = 12.5 WHERE JCNARV = '000000000102'");
    }
    void cleanup()
    {
        zostavy.reset();
        zvierata = QSqlQuery();
        SkonciTest();
    }

    // Values as a farmer reads them: escaped, dates dd.mm.yyyy, a missing
    // date blank, shares in their shortest form.
    void hodnotyVRozlozeni_data()
    {
        QTest::addColumn<QVariant>("hodnota");
        QTest::addColumn<QString>("html");
        QTest::newRow("text s & a <") << QVariant("Farma & syn <s.r.o.>") << "Farma &amp; syn &lt;s.r.o.&gt;";
        QTest::newRow("dátum") << QVariant(QDate(2008, 3, 5)) << "05.03.2008";
        QTest::newRow("chýbajúci dátum") << QVariant(NulovyDatum) << "";
        QTest::newRow("NULL") << QVariant(QMetaType(QMetaType::QDate)) << "";
        QTest::newRow("podiel 12.5") << QVariant(12.5) << "12.5";
        QTest::newRow("podiel 100") << QVariant(100.0) << "100";
        QTest::newRow("slovenské písmená") << QVariant("Žltá ľalia") << "Žltá ľalia";
    }
    void hodnotyVRozlozeni()
    {
        QFETCH(QVariant, hodnota);
        QFETCH(QString, html);
        QVERIFY(ZapisTestovySubor(projekt.filePath("ReportHodnota.html"), "[{{pText}}]{{#Riadky}}<{{Hodnota}}>{{/Riadky}}"));
        TDataZostavy data;
        data.Parametre["pText"] = hodnota.toString() + "|";
        data.Spojenia["Riadky"] = {Zaznam({{"Hodnota", hodnota}}), Zaznam({{"Hodnota", QVariant("2.")}})};
        const TProjektZostav p(projekt.path());
        QCOMPARE(p.Html("ReportHodnota", data),
                 "[" + hodnota.toString().toHtmlEscaped() + "|]<" + html + "><2.>");
        QCOMPARE(p.Spojenia("ReportHodnota"), QStringList{"Riadky"});
    }

    // A layout or project that is missing or broken runs no report.
    void chybnyProjekt_data()
    {
        QTest::addColumn<QString>("adresar");
        QTest::addColumn<QString>("rozlozenie");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("neznáma hodnota") << "" << "{{pNic}}" << "Rozloženie zostavy ReportChyba je chybné: neznáma hodnota {{pNic}}.";
        QTest::newRow("bez konca opakovania") << "" << "{{#Riadky}}<{{Hodnota}}>"
                                              << "Rozloženie zostavy ReportChyba je chybné: chýba {{/Riadky}}.";
        QTest::newRow("koniec navyše") << "" << "x{{/Riadky}}"
                                       << "Rozloženie zostavy ReportChyba je chybné: nadbytočné {{/Riadky}}.";
        QTest::newRow("chýba rozloženie") << "" << QString() << "V projekte zostáv chýba súbor %1/ReportChyba.html, zostava sa nedá vytlačiť.";
        QTest::newRow("chýba projekt") << "nie-je" << "x" << "Projekt zostáv %1 chýba, zostava sa nedá vytlačiť.";
    }
    void chybnyProjekt()
    {
        QFETCH(QString, adresar);
        QFETCH(QString, rozlozenie);
        QFETCH(QString, chyba);
        const QString cesta = adresar.isEmpty() ? projekt.path() : projekt.filePath(adresar);
        QFile::remove(projekt.filePath("ReportChyba.html"));
        if (!rozlozenie.isNull())
            QVERIFY(ZapisTestovySubor(projekt.filePath("ReportChyba.html"), rozlozenie.toUtf8()));
        TDataZostavy data;
        data.Spojenia["Riadky"] = {Zaznam({{"Hodnota", QVariant(1)}})};
        try {
            TProjektZostav(cesta).Html("ReportChyba", data);
            QFAIL("the report was laid out");
        } catch (const TChybaZostavy &c) {
            QCOMPARE(c.Text(), chyba.contains("%1") ? chyba.arg(cesta) : chyba);
        }
    }

    // The whole run: the set-up dialog, the file dialog, the file; what a
    // person reads in the PDF and the RTF is the heading and every row.
    void zostavaDoSuboru_data()
    {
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
        spravy->Subory << vystup.filePath(subor);
        const auto odpovede = OdpovedzNastaveniam("RadioButtonSubor", typ);
        QVERIFY(zostavy->Spusti("ReportSkuska", {{"pPohlavie", "všetky & iné"}}));
        QCOMPARE(spravy->Dialogy.size(), 1);
        QVERIFY(spravy->Dialogy[0].Ulozit);
        QCOMPARE(spravy->Dialogy[0].Filter, filter);
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(dm->Nastavenia().Koren).filePath("Vystup/ReportSkuska." + subor.right(3)));
        QStringList ocakavane = {"Individuálny register HD",
                                 "Farma: A10001 PD Dolný Háj Adresa: Hlavná 12, 94901 Dolný Háj",
                                 "Držiteľ: PD Dolný Háj IČO: 31234567",
                                 "Zvieratá: všetky & iné",
                                 "Zviera Narodené Podiel",
                                 "SK 000000000101 14.03.2019 100",
                                 "SK 000000000102 02.05.2021 12.5",
                                 "SK 000000000103 20.11.2025 100"};
        if (typ == 0)
            ocakavane << "1";  // the page number
        QCOMPARE(TextSuboru(vystup.filePath(subor)).join(QLatin1Char('\n')), ocakavane.join(QLatin1Char('\n')));
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    void nahladAZrusenie()
    {
        QString nahlad;
        {
            const auto odpovede = OdpovedzNastaveniam("RadioButtonNahlad", 0, &nahlad);
            QVERIFY(zostavy->Spusti("ReportSkuska", {{"pPohlavie", "samice"}}));
        }
        QCOMPARE(nahlad, QStringLiteral("Náhľad tlače"));

        // Cancelled in the set-up dialog: nothing runs.
        QTimer::singleShot(0, this, [] {
            if (auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                QCOMPARE(okno->windowTitle(), QStringLiteral("Nastavenia"));
                okno->reject();
            }
        });
        QVERIFY(!zostavy->Spusti("ReportSkuska"));
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    // A layout that cannot be found: the error, and no file.
    void chybajuceRozlozenieNevytvoriSubor()
    {
        QTemporaryDir vystup;
        spravy->Subory << vystup.filePath("nic.pdf");
        const auto odpovede = OdpovedzNastaveniam("RadioButtonSubor");
        QVERIFY(!zostavy->Spusti("ReportNeexistuje"));
        QCOMPARE(spravy->Texty(), QStringList{"V projekte zostáv chýba súbor " + projekt.filePath("ReportNeexistuje.html") +
                                              ", zostava sa nedá vytlačiť."});
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Zostava"));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QVERIFY(!QFile::exists(vystup.filePath("nic.pdf")));
    }
};

QTEST_MAIN(TestZostavy)
#include "tst_zostavy.moc"
