/*
 * Produces reports from a report project read from AdresarProjektu. Named connections map to
 * queries on the shared database: Data runs the queries a report names and copies their rows, and
 * Rozloz turns those rows into an HTML-laid QTextDocument. Spusti drives a run: the set-up dialog
 * picks preview, printer, PDF, RTF or Excel, and a target file is chosen for the file outputs.
 * Exportuj then writes the report's lists to a workbook, or Rozloz lays the document out for Uloz,
 * the preview or the printer. Callers can register more queries with NastavSpojenie before a run,
 * and the document carries its page orientation as a property that Strana and the RTF writer read.
 */
#include "DMZostavy.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTextDocument>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UExport.h"
#include "UExportMriezky.h"
#include "USpravy.h"
#include "UStrankyZostavy.h"
#include "UZapisRtf.h"

namespace {

const QString titulokZostavy = QStringLiteral("Zostava");

// The engine's set-up dialog: preview, printer or a file of either type.
class TFormNastaveniaZostavy : public QDialog
{
public:
    // The four choices are radio buttons of one parent, so checking one clears the others; Vystup
    // reads which one is on.
    explicit TFormNastaveniaZostavy(QWidget *rodic) : QDialog(rodic)
    {
        setObjectName(QStringLiteral("TFormNastaveniaZostavy"));
        setWindowTitle(QStringLiteral("Nastavenia"));
        auto *rozlozenie = new QVBoxLayout(this);
        rozlozenie->addWidget(new QLabel(QStringLiteral("Výstup zostavy:"), this));
        const auto volba = [&](const char *meno, const QString &text) {
            auto *r = new QRadioButton(text, this);
            r->setObjectName(QLatin1String(meno));
            rozlozenie->addWidget(r);
            return r;
        };
        RadioButtonNahlad = volba("RadioButtonNahlad", QStringLiteral("&Náhľad"));
        RadioButtonTlaciaren = volba("RadioButtonTlaciaren", QStringLiteral("&Tlačiareň"));
        RadioButtonSubor = volba("RadioButtonSubor", QStringLiteral("&Súbor"));
        RadioButtonExcel = volba("RadioButtonExcel", QStringLiteral("&Export do Excelu"));
        RadioButtonNahlad->setChecked(true);
        ComboBoxTypSuboru = new QComboBox(this);
        ComboBoxTypSuboru->setObjectName(QStringLiteral("ComboBoxTypSuboru"));
        ComboBoxTypSuboru->addItems({QStringLiteral("Adobe Acrobat (PDF)"), QStringLiteral("Rich Text Format (RTF)")});
        // The file type applies only to the file output, so the box is enabled only while that
        // choice is checked.
        ComboBoxTypSuboru->setEnabled(false);
        rozlozenie->addWidget(ComboBoxTypSuboru);
        connect(RadioButtonSubor, &QRadioButton::toggled, ComboBoxTypSuboru, &QWidget::setEnabled);
        auto *tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        tlacidla->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
        connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
        rozlozenie->addWidget(tlacidla);
    }

    TVystupZostavy Vystup() const
    {
        if (RadioButtonTlaciaren->isChecked())
            return TVystupZostavy::Tlaciaren;
        if (RadioButtonExcel->isChecked())
            return TVystupZostavy::Excel;
        if (RadioButtonSubor->isChecked())
            return ComboBoxTypSuboru->currentIndex() == 0 ? TVystupZostavy::Pdf : TVystupZostavy::Rtf;
        return TVystupZostavy::Nahlad;
    }

private:
    QRadioButton *RadioButtonNahlad;
    QRadioButton *RadioButtonTlaciaren;
    QRadioButton *RadioButtonSubor;
    QRadioButton *RadioButtonExcel;
    QComboBox *ComboBoxTypSuboru;
};

// The laid-out document remembers whether its layout wants landscape pages.
const char *const naSirku = "naSirku";

void Vytlac(const QTextDocument &dokument, QPrinter &tlaciaren)
{
    // Pages are cut to the printer's current layout, so each caller sets the layout from Strana
    // before drawing.
    TStrankyZostavy(dokument, tlaciaren.pageLayout()).Kresli(tlaciaren);
}

} // namespace

QPageLayout TDataModuleZostavy::Strana(const QTextDocument &dokument)
{
    // A4 with 15 mm margins; a document without the orientation property reads as false and prints
    // in portrait.
    return QPageLayout(QPageSize(QPageSize::A4),
                       dokument.property(naSirku).toBool() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

TDataModuleZostavy::TDataModuleZostavy(TDataModuleHlavny &dm, QObject *parent) : QObject(parent), m_dm(dm)
{
    // All four queries run on the shared connection; Data runs them again for each report.
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    ADOQueryHlasenie = QSqlQuery(db);
    ADOQueryPresun = QSqlQuery(db);
    ADOQueryHlavicka = QSqlQuery(db);
    ADOQueryRegister = QSqlQuery(db);
    m_spojenia.insert(QStringLiteral("RvDataSetConnectionHlasenia"),
                      {&ADOQueryHlasenie,
                       // The event's date of the register's form ("dd      mm      yy") as a date for the paper.
                       QStringLiteral("SELECT *, STR_TO_DATE(DATUM_UD, '%d      %m      %y') AS DatumUdalosti "
                                      "FROM Pohyby07Por02")});
    m_spojenia.insert(QStringLiteral("RvDataSetConnectionPresun"),
                      {&ADOQueryPresun, QStringLiteral("SELECT * from pohyby13por01")});
    m_spojenia.insert(QStringLiteral("RvDataSetConnectionHlavicka"),
                      {&ADOQueryHlavicka, QStringLiteral("select * from irparhlav;")});
    // With no SQL, the register query is run as it stands when a report reads it, so it must be
    // prepared before that.
    m_spojenia.insert(QStringLiteral("RvDataSetRegister"), {&ADOQueryRegister, QString()});
}

TDataModuleZostavy::~TDataModuleZostavy() = default;

void TDataModuleZostavy::NastavSpojenie(const QString &spojenie, QSqlQuery *dotaz)
{
    // A name already present is replaced; the query is not owned here and must outlive every
    // report that reads it.
    m_spojenia.insert(spojenie, {dotaz, QString()});
}

TDataZostavy TDataModuleZostavy::Data(const TProjektZostav &projekt, const QString &zostava,
                                      const QMap<QString, QString> &parametre) const
{
    TDataZostavy data;
    data.Parametre = parametre;
    for (const QString &meno : projekt.Spojenia(zostava)) {
        // A report naming a connection that was never registered fails with TChybaZostavy before
        // any layout.
        if (!m_spojenia.contains(meno))
            throw TChybaZostavy(QStringLiteral("Zostava %1 číta neznáme spojenie %2.").arg(zostava, meno));
        const TSpojenie &spojenie = m_spojenia[meno];
        if (spojenie.Sql.isEmpty())
            Otvor(*spojenie.Dotaz);
        else
            Otvor(*spojenie.Dotaz, spojenie.Sql);
        // Each connection's rows are copied out, so the report keeps them after the query is run
        // again.
        QList<QSqlRecord> &riadky = data.Spojenia[meno];
        while (spojenie.Dotaz->next())
            riadky << spojenie.Dotaz->record();
    }
    return data;
}

std::unique_ptr<QTextDocument> TDataModuleZostavy::Rozloz(const QString &zostava,
                                                           const QMap<QString, QString> &parametre) const
{
    // The project is read anew on every layout.
    const TProjektZostav projekt(AdresarProjektu);
    const TDataZostavy data = Data(projekt, zostava, parametre);
    auto dokument = std::make_unique<QTextDocument>();
    // The default style sheet applies only to HTML set after it, so it comes first.
    dokument->setDefaultStyleSheet(projekt.Styl());
    dokument->setHtml(projekt.Html(zostava, data));
    // The orientation travels with the document as a dynamic property, read by Strana and by the
    // RTF writer.
    dokument->setProperty(naSirku, projekt.NaSirku(zostava));
    return dokument;
}

int TDataModuleZostavy::Exportuj(const QString &zostava, const QMap<QString, QString> &parametre,
                                 const QString &subor) const
{
    const TProjektZostav projekt(AdresarProjektu);
    const QList<TTabulkaZostavy> tabulkyZostavy = projekt.Tabulky(zostava);
    const TDataZostavy data = Data(projekt, zostava, parametre);
    QList<TTabulkaExportu> tabulky;
    for (const TTabulkaZostavy &t : tabulkyZostavy) {
        // A lasting empty list stands in for a connection that returned nothing, since the row
        // generator keeps a reference to it.
        static const QList<QSqlRecord> ziadne;
        const auto spojenie = data.Spojenia.constFind(t.Spojenie);
        const QList<QSqlRecord> &riadky = spojenie == data.Spojenia.cend() ? ziadne : *spojenie;
        // A sheet per list, named after its connection without the common prefix.
        static const QRegularExpression predpona(QStringLiteral("^RvDataSet(Connection)?"));
        // With several lists, 'RvDataSetConnectionPresun' names its sheet 'Presun' and
        // 'RvDataSetRegister' names its sheet 'Register'; a single list takes the report's name.
        TTabulkaExportu tabulka{tabulkyZostavy.size() > 1 ? QString(t.Spojenie).remove(predpona) : zostava, {}, {}};
        for (const TStlpecZostavy &stlpec : t.Stlpce) {
            // A column's kind from its first value that is not empty.
            TDruhBunky druh = TDruhBunky::Text;
            // When every value is null or empty, the column stays text.
            for (const QSqlRecord &r : riadky)
                if (const QVariant h = TProjektZostav::HodnotaBunky(stlpec.Vzor, r); !h.isNull() && h != QString()) {
                    druh = DruhBunky(h.metaType());
                    break;
                }
            tabulka.Stlpce << TStlpecExportu{stlpec.Titulok, druh};
        }
        // The generator keeps references into data and tabulkyZostavy, which are valid only until
        // ::Exportuj below returns; r counts the rows handed out so far.
        tabulka.DalsiRiadok = [&riadky, &t, r = 0](QVariantList &hodnoty) mutable {
            if (r >= riadky.size())
                return false;
            // Each call refills the same list with one row's cell values, and the generator
            // returns false once every row has been handed out.
            hodnoty.clear();
            for (const TStlpecZostavy &stlpec : t.Stlpce)
                hodnoty << TProjektZostav::HodnotaBunky(stlpec.Vzor, riadky[r]);
            ++r;
            return true;
        };
        tabulky << tabulka;
    }
    if (tabulky.isEmpty())
        throw TChybaZostavy(QStringLiteral("Zostava %1 nemá zoznam, ktorý by sa dal exportovať.").arg(zostava));
    return ::Exportuj(tabulky, subor);
}

void TDataModuleZostavy::Uloz(QTextDocument &dokument, TVystupZostavy format, const QString &subor)
{
    if (format == TVystupZostavy::Rtf) {
        QFile f(subor);
        // RTF is written from the laid-out document, in landscape when the layout asks for it; a
        // failed open or a short write throws with the file's error text.
        const QByteArray rtf = RtfZDokumentu(dokument, dokument.property(naSirku).toBool());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(rtf) != rtf.size())
            throw TChybaZostavy(QStringLiteral("Zostavu sa nepodarilo zapísať do súboru %1: %2").arg(subor, f.errorString()));
        return;
    }
    QPrinter tlaciaren(QPrinter::HighResolution);
    // 300 dpi, as in the preview; the layout is set before Vytlac, which cuts pages to it.
    tlaciaren.setResolution(300);
    tlaciaren.setOutputFormat(QPrinter::PdfFormat);
    tlaciaren.setOutputFileName(subor);
    tlaciaren.setPageLayout(Strana(dokument));
    Vytlac(dokument, tlaciaren);
    // Vytlac reports no failure, so the write counts as done only when a non-empty file exists.
    if (!QFile::exists(subor) || QFileInfo(subor).size() == 0)
        throw TChybaZostavy(QStringLiteral("Zostavu sa nepodarilo zapísať do súboru %1.").arg(subor));
}

bool TDataModuleZostavy::Spusti(const QString &zostava, const QMap<QString, QString> &parametre,
                                const TNazovVystupu &nazov)
{
    // The active window parents the dialogs; cancelling the set-up dialog returns false.
    QWidget *okno = QApplication::activeWindow();
    TFormNastaveniaZostavy nastavenia(okno);
    if (Spravy().SpustiOkno(nastavenia) != QDialog::Accepted)
        return false;
    const TVystupZostavy vystup = nastavenia.Vystup();
    QString subor;
    if (vystup == TVystupZostavy::Pdf || vystup == TVystupZostavy::Rtf || vystup == TVystupZostavy::Excel) {
        // File outputs are suggested in Vystup under the data root, which is created when missing;
        // the suggested name takes the output's extension.
        const QString adresar = QDir(m_dm.Nastavenia().Koren).filePath(QStringLiteral("Vystup"));
        QDir().mkpath(adresar);
        const bool pdf = vystup == TVystupZostavy::Pdf;
        const bool excel = vystup == TVystupZostavy::Excel;
        subor = Spravy().VyberSubor(
            {true, QStringLiteral("Uložiť zostavu"),
             NavrhniSubor(adresar, nazov,
                          excel ? QStringLiteral("xlsx") : pdf ? QStringLiteral("pdf") : QStringLiteral("rtf")),
             excel ? FilterExportu()
             : pdf ? QStringLiteral("Adobe Acrobat (PDF) (*.pdf)")
                   : QStringLiteral("Rich Text Format (RTF) (*.rtf)"),
             {}});
        // A cancelled file choice returns false with nothing written.
        if (subor.isEmpty())
            return false;
    }
    if (vystup == TVystupZostavy::Excel) {
        int riadkov = 0;
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The guard restores the cursor when the block ends, also when Exportuj throws, so the
            // catch shows the error with the normal cursor.
            const auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            riadkov = Exportuj(zostava, parametre, subor);
        } catch (const TChyba &chyba) {
            UkazSpravu(chyba.Text(), titulokZostavy, TIkona::Chyba);
            return false;
        }
        OznamExportu(subor, riadkov);
        return true;
    }
    std::unique_ptr<QTextDocument> dokument;
    try {
        // Empty cancel text hides the cancel button, and the 0 to 0 range shows a busy bar; the
        // dialog closes when the try block ends.
        QProgressDialog stav(QStringLiteral("Pripravujem zostavu…"), QString(), 0, 0, okno);
        stav.setWindowTitle(QStringLiteral("Stav"));
        stav.setMinimumDuration(0);
        stav.show();
        // Lets the dialog paint before the layout blocks the event loop, while keeping clicks and
        // keys out.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        dokument = Rozloz(zostava, parametre);
        // A file name is set here only for PDF and RTF, since Excel has already returned.
        if (!subor.isEmpty())
            Uloz(*dokument, vystup, subor);
    } catch (const TChyba &chyba) {
        UkazSpravu(chyba.Text(), titulokZostavy, TIkona::Chyba);
        return false;
    }
    if (vystup == TVystupZostavy::Nahlad) {
        // The resolution of the PDF: the preview lays every page out at it,
        // and the printer's highest one makes a long report slow to open.
        QPrinter tlaciaren(QPrinter::HighResolution);
        tlaciaren.setResolution(300);
        tlaciaren.setPageLayout(Strana(*dokument));
        QPrintPreviewDialog nahlad(&tlaciaren, okno);
        nahlad.setObjectName(QStringLiteral("NahladTlace"));
        nahlad.setWindowTitle(QStringLiteral("Náhľad tlače"));
        // Each repaint of the preview draws again from the document, which lives until Spusti
        // returns.
        connect(&nahlad, &QPrintPreviewDialog::paintRequested, &nahlad,
                [&dokument](QPrinter *p) { Vytlac(*dokument, *p); });
        // The page as wide as the whole screen: a list's lines are readable at once.
        // The dialog's own action, so that its tool bar shows the zoom in force.
        nahlad.setWindowState(Qt::WindowMaximized);
        // The action is found by object name; without it the preview opens at its own zoom.
        if (QAction *naSirkuStrany = nahlad.findChild<QAction *>(QStringLiteral("fitWidthAction")))
            naSirkuStrany->trigger();
        Spravy().SpustiOkno(nahlad);
    } else if (vystup == TVystupZostavy::Tlaciaren) {
        QPrinter tlaciaren(QPrinter::HighResolution);
        tlaciaren.setPageLayout(Strana(*dokument));
        QPrintDialog dialog(&tlaciaren, okno);
        if (Spravy().SpustiOkno(dialog) != QDialog::Accepted)
            return false;
        Vytlac(*dokument, tlaciaren);
    } else {
        // PDF and RTF: the saved file is passed to UkazSubor.
        Spravy().UkazSubor(subor);
    }
    return true;
}
