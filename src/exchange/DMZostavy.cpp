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
#include <QSqlRecord>
#include <QTextDocument>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "URiadkyZostavy.h"
#include "USpravy.h"
#include "UZapisRtf.h"

namespace {

const QString titulokZostavy = QStringLiteral("Zostava");

// The engine's set-up dialog: preview, printer or a file of either type.
class TFormNastaveniaZostavy : public QDialog
{
public:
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
        RadioButtonNahlad->setChecked(true);
        ComboBoxTypSuboru = new QComboBox(this);
        ComboBoxTypSuboru->setObjectName(QStringLiteral("ComboBoxTypSuboru"));
        ComboBoxTypSuboru->addItems({QStringLiteral("Adobe Acrobat (PDF)"), QStringLiteral("Rich Text Format (RTF)")});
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
        if (RadioButtonSubor->isChecked())
            return ComboBoxTypSuboru->currentIndex() == 0 ? TVystupZostavy::Pdf : TVystupZostavy::Rtf;
        return TVystupZostavy::Nahlad;
    }

private:
    QRadioButton *RadioButtonNahlad;
    QRadioButton *RadioButtonTlaciaren;
    QRadioButton *RadioButtonSubor;
    QComboBox *ComboBoxTypSuboru;
};

// The laid-out document remembers whether its layout wants landscape pages.
const char *const naSirku = "naSirku";

void NastavTlaciaren(QPrinter &tlaciaren, const QTextDocument &dokument)
{
    tlaciaren.setPageSize(QPageSize(QPageSize::A4));
    tlaciaren.setPageOrientation(dokument.property(naSirku).toBool() ? QPageLayout::Landscape : QPageLayout::Portrait);
    tlaciaren.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

} // namespace

TDataModuleZostavy::TDataModuleZostavy(TDataModuleHlavny &dm, QObject *parent) : QObject(parent), m_dm(dm)
{
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    ADOQueryHlasenie = QSqlQuery(db);
    ADOQueryPresun = QSqlQuery(db);
    ADOQueryHlavicka = QSqlQuery(db);
    ADOQueryRegister = QSqlQuery(db);
    m_spojenia.insert(QStringLiteral("RvDataSetConnectionHlasenia"),
                      {&ADOQueryHlasenie, QStringLiteral("SELECT * FROM Pohyby07Por02")});
    m_spojenia.insert(QStringLiteral("RvDataSetConnectionPresun"),
                      {&ADOQueryPresun, QStringLiteral("SELECT * from pohyby13por01")});
    m_spojenia.insert(QStringLiteral("RvDataSetConnectionHlavicka"),
                      {&ADOQueryHlavicka, QStringLiteral("select * from irparhlav;")});
    m_spojenia.insert(QStringLiteral("RvDataSetRegister"), {&ADOQueryRegister, QString()});
}

TDataModuleZostavy::~TDataModuleZostavy() = default;

void TDataModuleZostavy::NastavSpojenie(const QString &spojenie, QSqlQuery *dotaz)
{
    m_spojenia.insert(spojenie, {dotaz, QString()});
}

std::unique_ptr<QTextDocument> TDataModuleZostavy::Rozloz(const QString &zostava,
                                                           const QMap<QString, QString> &parametre) const
{
    const TProjektZostav projekt(AdresarProjektu);
    TDataZostavy data;
    data.Parametre = parametre;
    for (const QString &meno : projekt.Spojenia(zostava)) {
        if (!m_spojenia.contains(meno))
            throw TChybaZostavy(QStringLiteral("Zostava %1 číta neznáme spojenie %2.").arg(zostava, meno));
        const TSpojenie &spojenie = m_spojenia[meno];
        if (spojenie.Sql.isEmpty())
            Otvor(*spojenie.Dotaz);
        else
            Otvor(*spojenie.Dotaz, spojenie.Sql);
        QList<QSqlRecord> &riadky = data.Spojenia[meno];
        while (spojenie.Dotaz->next())
            riadky << spojenie.Dotaz->record();
    }
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setDefaultStyleSheet(projekt.Styl());
    dokument->setHtml(projekt.Html(zostava, data));
    dokument->setProperty(naSirku, projekt.NaSirku(zostava));
    TabulkyNaRiadky(*dokument);
    return dokument;
}

void TDataModuleZostavy::Uloz(QTextDocument &dokument, TVystupZostavy format, const QString &subor)
{
    if (format == TVystupZostavy::Rtf) {
        QFile f(subor);
        const QByteArray rtf = RtfZDokumentu(dokument);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(rtf) != rtf.size())
            throw TChybaZostavy(QStringLiteral("Zostavu sa nepodarilo zapísať do súboru %1: %2").arg(subor, f.errorString()));
        return;
    }
    QPrinter tlaciaren(QPrinter::HighResolution);
    tlaciaren.setResolution(300);
    tlaciaren.setOutputFormat(QPrinter::PdfFormat);
    tlaciaren.setOutputFileName(subor);
    NastavTlaciaren(tlaciaren, dokument);
    dokument.print(&tlaciaren);
    if (!QFile::exists(subor) || QFileInfo(subor).size() == 0)
        throw TChybaZostavy(QStringLiteral("Zostavu sa nepodarilo zapísať do súboru %1.").arg(subor));
}

bool TDataModuleZostavy::Spusti(const QString &zostava, const QMap<QString, QString> &parametre)
{
    QWidget *okno = QApplication::activeWindow();
    TFormNastaveniaZostavy nastavenia(okno);
    if (nastavenia.exec() != QDialog::Accepted)
        return false;
    const TVystupZostavy vystup = nastavenia.Vystup();
    QString subor;
    if (vystup == TVystupZostavy::Pdf || vystup == TVystupZostavy::Rtf) {
        const bool pdf = vystup == TVystupZostavy::Pdf;
        const QString adresar = QDir(m_dm.Nastavenia().Koren).filePath(QStringLiteral("Vystup"));
        QDir().mkpath(adresar);
        subor = Spravy().VyberSubor(
            {true, QStringLiteral("Uložiť zostavu"),
             QDir(adresar).filePath(zostava + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".rtf"))),
             pdf ? QStringLiteral("Adobe Acrobat (PDF) (*.pdf)") : QStringLiteral("Rich Text Format (RTF) (*.rtf)"), {}});
        if (subor.isEmpty())
            return false;
    }
    std::unique_ptr<QTextDocument> dokument;
    try {
        QProgressDialog stav(QStringLiteral("Pripravujem zostavu…"), QString(), 0, 0, okno);
        stav.setWindowTitle(QStringLiteral("Stav"));
        stav.setMinimumDuration(0);
        stav.show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        dokument = Rozloz(zostava, parametre);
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
        NastavTlaciaren(tlaciaren, *dokument);
        QPrintPreviewDialog nahlad(&tlaciaren, okno);
        nahlad.setObjectName(QStringLiteral("NahladTlace"));
        nahlad.setWindowTitle(QStringLiteral("Náhľad tlače"));
        connect(&nahlad, &QPrintPreviewDialog::paintRequested, &nahlad,
                [&dokument](QPrinter *p) { dokument->print(p); });
        // Opens at the page's width, where its text can be read.
        if (auto *naSirku = nahlad.findChild<QAction *>(QStringLiteral("fitWidthAction")))
            naSirku->trigger();
        nahlad.exec();
    } else if (vystup == TVystupZostavy::Tlaciaren) {
        QPrinter tlaciaren(QPrinter::HighResolution);
        NastavTlaciaren(tlaciaren, *dokument);
        QPrintDialog dialog(&tlaciaren, okno);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        dokument->print(&tlaciaren);
    }
    return true;
}
