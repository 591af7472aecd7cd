// The program as a desktop runs it: processes of the built program on a home
// of their own, each with the private database server of that home.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <csignal>

#include "TestProces.h"

using TestProces::Cakaj;

class TestProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir m_domov;

    QString Zaklad() const { return m_domov.filePath("data/TOLVA/VuradeDE/databaza"); }

    std::unique_ptr<QProcess> Spusti()
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        prostredie.insert("HOME", m_domov.path());
        prostredie.insert("XDG_DATA_HOME", m_domov.filePath("data"));
        prostredie.insert("XDG_CONFIG_HOME", m_domov.filePath("config"));  // no settings file: the private server
        prostredie.insert("QT_QPA_PLATFORM", "offscreen");
        program->setProcessEnvironment(prostredie);
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        program->start(QStringLiteral(VURADEDE_PROGRAM), QStringList());
        return program;
    }

    QList<qint64> ServeryDomova() const { return TestProces::Servery(Zaklad()); }
    int PripojeneProgramy() const { return TestProces::PripojeneProgramy(Zaklad()); }

    // Ends the program by a signal; it must end by itself, in order.
    void Ukonci(QProcess &program, int signal)
    {
        QVERIFY(::kill(static_cast<pid_t>(program.processId()), signal) == 0);
        QVERIFY2(program.waitForFinished(60000), "the program did not end on the signal");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    // Two programs started at the same moment on a new home: one server is
    // installed and started for both, and it runs until the last one ends.
    void dvaProgramyJedenServer()
    {
        auto prvy = Spusti();
        auto druhy = Spusti();
        QVERIFY(prvy->waitForStarted() && druhy->waitForStarted());
        QVERIFY2(Cakaj([&] { return PripojeneProgramy() == 2; }, 180000),
                 "the programs did not both get the server");
        QVERIFY(QFile::exists(Zaklad() + "/instalacia-dokoncena"));
        const QList<qint64> servery = ServeryDomova();
        QCOMPARE(servery.size(), 1);

        Ukonci(*prvy, SIGTERM);
        QCOMPARE(ServeryDomova(), servery);  // the second program still works on it
        QCOMPARE(PripojeneProgramy(), 1);
        QVERIFY(::kill(static_cast<pid_t>(servery.first()), 0) == 0);

        Ukonci(*druhy, SIGTERM);
        QVERIFY2(Cakaj([&] { return ServeryDomova().isEmpty(); }, 30000), "the server outlived its last program");
        QVERIFY(!QFile::exists(Zaklad() + "/mariadb.pid"));
    }

    // Logout, shutdown or Ctrl+C end the program in order and stop its
    // server, during the splash as well as in a dialog.
    void signalUkonciProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("poMs");
        QTest::newRow("SIGTERM v prvom dialógu") << int(SIGTERM) << 5000;
        QTest::newRow("SIGHUP v prvom dialógu") << int(SIGHUP) << 5000;
        QTest::newRow("SIGINT počas úvodu") << int(SIGINT) << 0;
    }
    void signalUkonciProgram()
    {
        QFETCH(int, signal);
        QFETCH(int, poMs);
        auto program = Spusti();
        QVERIFY(program->waitForStarted());
        QVERIFY2(Cakaj([&] { return PripojeneProgramy() == 1; }, 180000), "the program did not get its server");
        QCOMPARE(ServeryDomova().size(), 1);
        QTest::qWait(poMs);
        QCOMPARE(program->state(), QProcess::Running);
        Ukonci(*program, signal);
        QVERIFY2(Cakaj([&] { return ServeryDomova().isEmpty(); }, 30000), "the server outlived the program");
    }

    void cleanupTestCase()
    {
        for (const qint64 server : ServeryDomova())
            ::kill(static_cast<pid_t>(server), SIGKILL);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
