// The program as a Debian system keeps it: installed into a root of its own,
// every file it needs in its place, the menu entry valid, and the installed
// program started from that entry on a new user's home.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "TestProces.h"

namespace {

QByteArray Obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group with their values.
QMap<QString, QString> PolozkaPlochy(const QString &cesta)
{
    QMap<QString, QString> kluce;
    for (const QString &riadok : QString::fromUtf8(Obsah(cesta)).split(QLatin1Char('\n'))) {
        const qsizetype rovnaSa = riadok.indexOf(QLatin1Char('='));
        if (rovnaSa > 0 && !riadok.startsWith(QLatin1Char('#')))
            kluce.insert(riadok.left(rovnaSa), riadok.mid(rovnaSa + 1));
    }
    return kluce;
}

const QStringList velkostiIkony = {"16", "22", "24", "32", "48", "64", "128", "256"};

} // namespace

class TestInstalacia : public QObject
{
    Q_OBJECT

    QTemporaryDir m_koren;
    QTemporaryDir m_domov;

    QString Koren(const QString &cesta) const { return m_koren.filePath(cesta); }
    QString Zaklad() const { return m_domov.filePath(".local/share/TOLVA/VuradeDE/databaza"); }

    // Every installed file, by its path in the root.
    QStringList Nainstalovane() const
    {
        QStringList subory;
        for (QDirIterator i(m_koren.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); i.hasNext();)
            subory << QDir(m_koren.path()).relativeFilePath(i.next());
        subory.sort();
        return subory;
    }

    // The files of the data folder, as the sources they come from.
    QMap<QString, QString> DataZoZdroja() const
    {
        QMap<QString, QString> data;
        const QString zdroj = QStringLiteral(VURADEDE_ZDROJ);
        data.insert("usr/share/vuradede/vuradede.ini", zdroj + "/vuradede.ini");
        data.insert("usr/share/vuradede/VuradeDE_prirucka.htm", zdroj + "/doc/VuradeDE_prirucka.htm");
        for (const QString &obrazok : QDir(zdroj + "/doc/prirucka").entryList({"*.png"}, QDir::Files))
            data.insert("usr/share/vuradede/prirucka/" + obrazok, zdroj + "/doc/prirucka/" + obrazok);
        for (const QString &skript : QDir(zdroj + "/db").entryList({"*.sql"}, QDir::Files))
            data.insert("usr/share/vuradede/db/" + skript, zdroj + "/db/" + skript);
        for (const QString &cast : QDir(zdroj + "/reports").entryList(QDir::Files))
            data.insert("usr/share/vuradede/reports/" + cast, zdroj + "/reports/" + cast);
        data.insert("usr/share/applications/vuradede.desktop", zdroj + "/desktop/vuradede.desktop");
        data.insert("usr/share/icons/hicolor/scalable/apps/vuradede.svg", zdroj + "/desktop/vuradede.svg");
        for (const QString &v : velkostiIkony)
            data.insert(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/vuradede.png").arg(v),
                        QStringLiteral("%1/desktop/ikony/%2x%2/vuradede.png").arg(zdroj, v));
        return data;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_koren.isValid() && m_domov.isValid());
        QProcess cmake;
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        prostredie.insert("DESTDIR", m_koren.path());
        cmake.setProcessEnvironment(prostredie);
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(VURADEDE_CMAKE), {"--install", QStringLiteral(VURADEDE_BUILD), "--prefix", "/usr"});
        QVERIFY(cmake.waitForFinished(120000));
        QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, cmake.readAll().constData());
    }

    // The program, its data, the menu entry and the icons, each from its
    // source, and nothing else.
    void kazdySuborNaSvojomMieste()
    {
        const QMap<QString, QString> data = DataZoZdroja();
        QStringList ocakavane = data.keys();
        ocakavane << "usr/bin/vuradede";
        ocakavane.sort();
        QCOMPARE(Nainstalovane(), ocakavane);
        for (auto i = data.cbegin(); i != data.cend(); ++i)
            QVERIFY2(Obsah(Koren(i.key())) == Obsah(i.value()), qPrintable(i.key()));
        QVERIFY(QFileInfo(Koren("usr/bin/vuradede")).isExecutable());
        QCOMPARE(Obsah(Koren("usr/bin/vuradede")), Obsah(QStringLiteral(VURADEDE_PROGRAM)));
        // Each picture in the size its folder names.
        for (const QString &v : velkostiIkony)
            QCOMPARE(QImage(Koren(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/vuradede.png").arg(v))).size(),
                     QSize(v.toInt(), v.toInt()));
    }

    // The menu entry: valid, in Slovak and English, starting the installed
    // program and showing the installed icon.
    void polozkaPonuky()
    {
        const QString cesta = Koren("usr/share/applications/vuradede.desktop");
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (package desktop-file-utils)");
        QProcess kontrola;
        kontrola.setProcessChannelMode(QProcess::MergedChannels);
        kontrola.start(validator, {cesta});
        QVERIFY(kontrola.waitForFinished(30000));
        const QByteArray vystup = kontrola.readAll();
        QVERIFY2(kontrola.exitCode() == 0 && vystup.trimmed().isEmpty(), vystup.constData());

        const QMap<QString, QString> polozka = PolozkaPlochy(cesta);
        QCOMPARE(polozka.value("Name"), QStringLiteral("VuradeDE – Register HD na farme"));
        QCOMPARE(polozka.value("Name[sk]"), QStringLiteral("VuradeDE – Register HD na farme"));
        QCOMPARE(polozka.value("Name[en]"), QStringLiteral("VuradeDE – Cattle register of the farm"));
        for (const char *kluc : {"Comment", "Comment[sk]", "Comment[en]"})
            QVERIFY2(!polozka.value(kluc).isEmpty(), kluc);
        QVERIFY(polozka.value("Categories").split(QLatin1Char(';')).contains("Office"));
        QVERIFY(QFileInfo(Koren("usr/bin/" + polozka.value("Exec"))).isExecutable());
        QVERIFY(QFile::exists(Koren("usr/share/icons/hicolor/scalable/apps/" + polozka.value("Icon") + ".svg")));
        QVERIFY(QFile::exists(Koren("usr/share/icons/hicolor/48x48/apps/" + polozka.value("Icon") + ".png")));
    }

    // Started as the menu starts it, on the home of a new user with no
    // settings: the installed program finds its installation scripts, makes
    // its private database in the folder the README names, and ends in order.
    void nainstalovanyProgramBezi()
    {
        const QString exec = PolozkaPlochy(Koren("usr/share/applications/vuradede.desktop")).value("Exec");
        QProcess program;
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        for (const char *premenna : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            prostredie.remove(premenna);
        prostredie.insert("HOME", m_domov.path());
        prostredie.insert("PATH", Koren("usr/bin") + ":" + prostredie.value("PATH"));
        prostredie.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(prostredie);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStandardPaths::findExecutable(exec, {Koren("usr/bin")}), QStringList());
        QVERIFY(program.waitForStarted());
        const auto zastav = qScopeGuard([&] {
            for (const qint64 server : TestProces::Servery(Zaklad()))
                ::kill(static_cast<pid_t>(server), SIGKILL);
        });
        // The scripts are loaded by a client of their own; the program connects after them.
        QVERIFY2(TestProces::Cakaj([&] { return QFile::exists(Zaklad() + "/instalacia-dokoncena") &&
                                                TestProces::PripojeneProgramy(Zaklad()) == 1; }, 180000),
                 "the installed program did not get its database");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QMARIADB", "instalacia");
            db.setUserName("root");
            db.setPassword("kvet");
            db.setDatabaseName("VuradeDE");
            db.setConnectOptions("UNIX_SOCKET=" + Zaklad() + "/mariadb.sock");
            QVERIFY(db.open());
            QSqlQuery dotaz(db);
            QVERIFY(dotaz.exec("SELECT COUNT(*) FROM kodudal") && dotaz.next());
            QVERIFY2(dotaz.value(0).toInt() > 0, "the code lists of the installed scripts are missing");
        }
        QSqlDatabase::removeDatabase("instalacia");

        QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
        QVERIFY2(program.waitForFinished(60000), "the program did not end on the signal");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(TestProces::Cakaj([&] { return TestProces::Servery(Zaklad()).isEmpty(); }, 30000),
                 "the server outlived the program");
    }
};

QTEST_GUILESS_MAIN(TestInstalacia)
#include "tst_instalacia.moc"
