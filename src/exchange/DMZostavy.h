#pragma once

#include <QMap>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <memory>

#include "UProjektZostav.h"
#include "USql.h"
#include "UNastavenia.h"

class QPageLayout;
class QTextDocument;
class TDataModuleHlavny;

// How a report leaves the program, chosen in its set-up dialog.
enum class TVystupZostavy { Nahlad, Tlaciaren, Pdf, Rtf, Excel };

// The reports' data module: the command that fills the reports' work tables,
// the data connections the layouts read, and the run of a named report of
// the report project (set-up dialog, progress, preview, printer or file).
class TDataModuleZostavy : public QObject
{
    Q_OBJECT

public:
    explicit TDataModuleZostavy(TDataModuleHlavny &dm, QObject *parent = nullptr);
    ~TDataModuleZostavy() override;

    TPrikaz ADOCommandParametre{NazovSpojenia};

    QSqlQuery ADOQueryHlasenie;
    QSqlQuery ADOQueryPresun;
    QSqlQuery ADOQueryHlavicka;
    // The individual register; the farm view prepares it with its filters and order.
    QSqlQuery ADOQueryRegister;

    // The report project; beside the program unless a test names another.
    QString AdresarProjektu = TProjektZostav::PredvolenyAdresar();

    // Binds a data connection (RvDataSetConnectionZvierata,
    // RvDataSetConnectionPohyby) to a query of another window, the farm
    // view's lists, whose current text and parameters the report reads.
    void NastavSpojenie(const QString &spojenie, QSqlQuery *dotaz);

    // Runs the report as the user chooses in the set-up dialog; a file is
    // offered under the name made of `nazov` in the output folder and shown
    // once written (so that the user has seen it before he confirms it). A failure is shown in an error box. Returns whether the
    // report was shown or written.
    bool Spusti(const QString &zostava, const QMap<QString, QString> &parametre, const TNazovVystupu &nazov);

    // The report laid out, its rows read from the connections its layout names.
    // Throws TChybaZostavy or TChybaSql.
    std::unique_ptr<QTextDocument> Rozloz(const QString &zostava, const QMap<QString, QString> &parametre) const;
    // Writes the report's lists (a sheet for each table the layout repeats)
    // into an .xlsx or .csv file; the number of rows. Throws TChybaZostavy,
    // TChybaSql or TChybaExportu.
    int Exportuj(const QString &zostava, const QMap<QString, QString> &parametre, const QString &subor) const;
    // Writes the laid-out report as a PDF (fonts embedded, 300 dpi) or RTF
    // file. Throws TChybaZostavy.
    static void Uloz(QTextDocument &dokument, TVystupZostavy format, const QString &subor);
    // The page the laid-out report is printed on: A4, portrait or landscape as its layout asks.
    static QPageLayout Strana(const QTextDocument &dokument);

private:
    struct TSpojenie
    {
        QSqlQuery *Dotaz;
        QString Sql;  // run again before each report; empty: the query as its window set it up
    };

    // The parameters and the rows of every connection the layout names.
    TDataZostavy Data(const TProjektZostav &projekt, const QString &zostava, const QMap<QString, QString> &parametre) const;

    TDataModuleHlavny &m_dm;
    QMap<QString, TSpojenie> m_spojenia;
};
