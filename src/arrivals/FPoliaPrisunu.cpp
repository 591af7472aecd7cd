/*
 * Builds the animal fields of an arrival window, reads them back as a TPrisun and places them in
 * the window's grid. A TTvarPoli per window kind holds the object names and the few behaviours
 * that differ between the two windows. The constructor picks it from the TOknoPrisunu it gets, and
 * Rozloz picks it again from the stored m_druh. Every control is created with the window as
 * parent, so the constructor must run before Rozloz or Prisun, which both use those controls.
 */
#include "FPoliaPrisunu.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "UPravidlaPrisunu.h"

namespace {

// The object names of a window's fields and how they differ between the windows.
struct TTvarPoli
{
    // The members are filled by position from the two aggregate initialisers below, so a new or
    // moved member has to be added at the same place in both tables.
    const char *FarmaPrisunu, *StatPrisunu, *ZvieraStat, *ZvieraCislo, *PovodnyStat, *PovodneCislo, *Pohlavie;
    std::array<const char *, 5> Plemena;
    std::array<const char *, 4> Podiely;
    const char *PodielKrvi, *Farba, *Linia, *OtecRegister, *OtecStat, *OtecCislo, *MatkaStat, *MatkaCislo,
        *DonorkaStat, *DonorkaCislo, *UsneCisloLave, *UsneCisloPrave, *UzitZam;
    QString TitulokPohlavia;
    // Delete clears breed 1; the former state.
    bool VymazPlemeno1;
    // Passed as DeleteMaze of the original-country combo, so Delete clears it only where this is
    // set.
    bool VymazPovodnyStat;
    // The typed numbers keep the cursor where they were clicked, as masked fields.
    bool Masky;
    // The colour follows the donor in tab order, after the parents.
    bool FarbaZaRodicmi;
    // "% podielu krvi" above the shares.
    bool NadpisPodielov;
};

// The new-arrival window: Delete leaves breed 1 but clears the original country, typed numbers are
// plain edits, the colour comes before the sire's line, and a heading stands above the shares.
const TTvarPoli tvarNovehoPrisunu = {
    "DBEditFarmaPrisunu", "DBLookupComboBoxStatPrisunu", "DBLookupComboBoxZvieraStat", "DBEditZvieraCislo",
    "DBLookupComboBoxPovodnyStat", "DBEditPovodneCislo", "DBRadioGroupPohlavie",
    {"DBLookupComboBoxPlemeno1", "DBLookupComboBoxPlemeno2", "DBLookupComboBoxPlemeno3", "DBLookupComboBoxPlemeno4",
     "DBLookupComboBoxPlemeno5"},
    {"DBEditkrv1", "DBEditkrv2", "DBEditkrv3", "DBEditkrv4"},
    "DBLookupComboBoxPodielKrvi", "DBLookupComboBoxFarba", "DBLookupComboBoxLinia", "EditOtecRegister",
    "DBLookupComboBoxOtecStat", "DBEditOtecCislo", "DBLookupComboBoxMatkaStat", "DBEditMatkaCislo",
    "DBLookupComboBoxDonorkaStat", "DBEditDonorkaCislo", "DBEditUsneCisloLave", "DBEditUsneCisloPrave",
    "DBRadioGroupUzitZam", QStringLiteral(" Pohlavie "), false, true, false, false, true};

// The correction window is the reverse in all five flags: Delete clears breed 1 but not the
// original country, numbers are masked, the colour follows the donor, and there is no heading.
const TTvarPoli tvarOpravy = {
    "MaskEditFarmaPrisunu", "ComboBoxStatPrisunu", "ComboBoxZvieraStat", "MaskEditZvieraCislo",
    "ComboBoxPovodnyStat", "EditPovodneCislo", "RadioGroupPohlavie",
    {"ComboBoxPlemeno1", "ComboBoxPlemeno2", "ComboBoxPlemeno3", "ComboBoxPlemeno4", "ComboBoxPlemeno5"},
    {"EditK1", "Editk2", "Editk3", "Editk4"},
    "ComboBoxPodielKrvi", "ComboBoxFarba", "ComboBoxLinia", "MaskEditRegister", "ComboBoxOtecStat",
    "MaskEditOtecCislo", "ComboBoxMatkaStat", "MaskEditMatkaCislo", "ComboBoxDonorkaStat", "MaskEditDonorkaCislo",
    "EditUsneCisloLave", "EditUsneCisloPrave", "RadioGroupUzitZam", QStringLiteral("Pohlavie"), true, false, true,
    true, false};

// Any kind other than Oprava gets the new-arrival shape.
const TTvarPoli &Tvar(TOknoPrisunu druh)
{
    return druh == TOknoPrisunu::Oprava ? tvarOpravy : tvarNovehoPrisunu;
}

// Names the control and returns the same pointer, so a control can be created, named and stored in
// one expression; the name is read as Latin-1.
template <typename T>
T *Pomenuj(const char *meno, T *ovladac)
{
    ovladac->setObjectName(QString::fromLatin1(meno));
    return ovladac;
}

} // namespace

// Creation order is the tab order, so the order of the statements below decides how Tab moves
// through the fields.
TPoliaPrisunu::TPoliaPrisunu(QWidget *okno, QWidget *udalost, const QSqlDatabase &db, TOknoPrisunu druh)
    : m_okno(okno), m_druh(druh)
{
    const TTvarPoli &t = Tvar(druh);
    // DeleteMaze decides whether Delete clears the combo; each call below passes it explicitly.
    const auto combo = [okno](const char *meno, bool vymaz) {
        auto *c = Pomenuj(meno, new TLookupCombo(okno));
        c->DeleteMaze = vymaz;
        return c;
    };
    // An edit saved to a column of the movement takes its limit from the column.
    const auto edit = [okno, &db](const char *meno, const char *stlpec) {
        auto *e = Pomenuj(meno, new QLineEdit(okno));
        ViazNaStlpec(e, db, "pohyby", stlpec);
        return e;
    };
    // Only the correction window (Masky) gives the typed numbers the masked-cursor behaviour; the
    // column limit comes from edit either way.
    const auto cislo = [&t, &edit](const char *meno, const char *stlpec) {
        QLineEdit *e = edit(meno, stlpec);
        if (t.Masky)
            PoziciaMaskEdit(e);
        return e;
    };

    // The event control is created by the window and only stored here, so it keeps its place
    // before the arrival date.
    Udalost = udalost;
    DatumPrisunu = Pomenuj("DateTimePickerDatumPrisunu", new TDatum(okno));
    FarmaPrisunu = cislo(t.FarmaPrisunu, "POCisFarmy");
    VelkePismena(FarmaPrisunu);
    NajdiFarmu = Pomenuj("SpeedButtonNajdiFarmu", new QToolButton(okno));
    NajdiFarmu->setText(QStringLiteral("..."));
    NajdiFarmu->setFocusPolicy(Qt::NoFocus);  // a speed button: Enter and Tab pass it by
    StatPrisunu = combo(t.StatPrisunu, false);
    ZvieraStat = combo(t.ZvieraStat, false);
    ZvieraCislo = cislo(t.ZvieraCislo, "JCNARV");
    PovodnyStat = combo(t.PovodnyStat, t.VymazPovodnyStat);
    PovodneCislo = edit(t.PovodneCislo, "PovNARV");
    DatumNarodenia = Pomenuj("DateTimePickerDatumNarodenia", new TDatum(okno));
    // The sex radio stores "2" for samec and "1" for samica; Hodnota returns these codes, not the
    // labels.
    Pohlavie = Pomenuj(t.Pohlavie, new TRadioHodnoty(t.TitulokPohlavia, {"samec", "samica"}, {"2", "1"}, okno));
    const std::array<const char *, 4> stlpcePodielov = {"Pk1", "Pk2", "Pk3", "Pk4"};
    // There are five breeds but four shares: breed 5 has no share edit, and the i < 4 guard keeps
    // the index inside Podiely. Breeds 2 to 5 always clear on Delete; breed 1 only when
    // VymazPlemeno1 is set.
    for (int i = 0; i < 5; ++i) {
        Plemena[i] = combo(t.Plemena[i], i > 0 || t.VymazPlemeno1);
        if (i < 4)
            Podiely[i] = edit(t.Podiely[i], stlpcePodielov[i]);
    }
    PodielKrvi = combo(t.PodielKrvi, false);
    // The colour is created through a lambda so that its place, and thus its tab stop, depends on
    // FarbaZaRodicmi: before the line in the new-arrival window, after the donor in the
    // correction.
    const auto farba = [&] { Farba = combo(t.Farba, true); };
    if (!t.FarbaZaRodicmi)
        farba();
    Linia = combo(t.Linia, true);
    OtecRegister = cislo(t.OtecRegister, "Otregister");
    OtecStat = combo(t.OtecStat, false);
    OtecCislo = cislo(t.OtecCislo, "OtJCNARV");
    MatkaStat = combo(t.MatkaStat, true);
    MatkaCislo = cislo(t.MatkaCislo, "MaJCNARV");
    DonorkaStat = combo(t.DonorkaStat, true);
    DonorkaCislo = cislo(t.DonorkaCislo, "DonorJCNARV");
    if (t.FarbaZaRodicmi)
        farba();
    UsneCisloLave = edit(t.UsneCisloLave, "LUC");
    UsneCisloPrave = edit(t.UsneCisloPrave, "PUC");
    PopisMajitela = Pomenuj("LabelMajitel", new QLabel(QStringLiteral("Majiteľ: "), okno));
    Majitel = combo("DBLookupComboBoxMajitel", true);
    // The production type stores "1", "2" or "0", with "0" for nezadané.
    UzitZam = Pomenuj(t.UzitZam, new TRadioHodnoty(QStringLiteral("Úžitkové zameranie kravy"),
                                                   {"dojnica", "dojčiaca krava", "nezadané"}, {"1", "2", "0"}, okno));

    // Carried only from the movement or the register; never typed.
    for (QWidget *skryty : std::initializer_list<QWidget *>{PodielKrvi, OtecStat, OtecCislo, UsneCisloLave,
                                                           UsneCisloPrave}) {
        skryty->hide();
        skryty->setEnabled(false);
    }
}

// The first column is filled row by row through TRiadkyFormulara. The event control is placed in
// that helper's current row, spanning columns 1 and 2, and its label is added with no field of its
// own.
void TPoliaPrisunu::Rozloz(QGridLayout *mriezka, QWidget *priDatume) const
{
    TRiadkyFormulara riadky(mriezka, m_okno);
    mriezka->addWidget(Udalost, riadky.Riadok(), 1, 1, 2);
    riadky.Pridaj(QStringLiteral("Udalosť:"), {});
    riadky.Pridaj(QStringLiteral("Dátum prísunu:"), {DatumPrisunu, priDatume});
    riadky.Pridaj(QStringLiteral("Farma odkiaľ sa prisúva:"), {FarmaPrisunu, NajdiFarmu});
    riadky.Pridaj(QStringLiteral("Štát odkiaľ sa prisúva:"), {StatPrisunu});
    riadky.Pridaj(QStringLiteral("Ušná značka NARV:"), {ZvieraStat, ZvieraCislo});
    riadky.Pridaj(QStringLiteral("Pôvodná ušná značka:"), {PovodnyStat, PovodneCislo});
    riadky.Pridaj(QStringLiteral("Dátum narodenia:"), {DatumNarodenia});

    const bool nadpisPodielov = Tvar(m_druh).NadpisPodielov;
    // Sex takes rows 0 to 2 of columns 4 and 5. The breeds begin at row 4 when the shares' heading
    // is at row 3, otherwise at row 3. For example, breed 5 is in row 8 in the new-arrival window
    // and in row 7 in the correction.
    mriezka->addWidget(Pohlavie, 0, 4, 3, 2);
    if (nadpisPodielov)
        mriezka->addWidget(new QLabel(QStringLiteral("% podielu krvi"), m_okno), 3, 5);
    const int prvePlemeno = nadpisPodielov ? 4 : 3;
    for (int i = 0; i < 5; ++i) {
        mriezka->addWidget(new QLabel(QStringLiteral("Plemeno %1:").arg(i + 1), m_okno), prvePlemeno + i, 3);
        mriezka->addWidget(Plemena[i], prvePlemeno + i, 4);
        if (i < 4)
            mriezka->addWidget(Podiely[i], prvePlemeno + i, 5);
    }

    // The third column starts at grid column 6, so it does not overlap the breeds in columns 3 to
    // 5.
    TRiadkyFormulara rodicia(mriezka, m_okno, 6);
    rodicia.Pridaj(QStringLiteral("Farba:"), {Farba});
    rodicia.Pridaj(QStringLiteral("Línia otca:"), {Linia});
    rodicia.Pridaj(QStringLiteral("Register otca:"), {OtecRegister});
    rodicia.Pridaj(QStringLiteral("Ušná značka matky:"), {MatkaStat, MatkaCislo});
    rodicia.Pridaj(QStringLiteral("Donorka:"), {DonorkaStat, DonorkaCislo});
    // The owner takes the row after the donor, with its label in column 6 and its combo spanning
    // columns 7 and 8; the production type group comes next, spanning three rows and three
    // columns.
    const int majitel = rodicia.DalsiRiadok();
    mriezka->addWidget(PopisMajitela, majitel, 6);
    mriezka->addWidget(Majitel, majitel, 7, 1, 2);
    mriezka->addWidget(UzitZam, rodicia.DalsiRiadok(), 6, 3, 3);
}

// Reads every field once into a fresh TPrisun and leaves the event to the caller.
TPrisun TPoliaPrisunu::Prisun() const
{
    TPrisun prisun;
    TZviera &z = prisun.Zviera;
    prisun.DatUdal = DatumPrisunu->date();
    prisun.POCisFarmy = FarmaPrisunu->text();
    prisun.POStat = StatPrisunu->Kluc();
    z.ZVStat = ZvieraStat->Kluc();
    z.JCNARV = ZvieraCislo->text();
    z.LUC = UsneCisloLave->text();
    z.PUC = UsneCisloPrave->text();
    z.PovZVStat = PovodnyStat->Kluc();
    z.PovJCNARV = PovodneCislo->text();
    z.DatNar = DatumNarodenia->date();
    z.Pohlavie = Pohlavie->Hodnota();
    // Breeds 1 to 4 and their shares come from PodielyKrvi over the whole field set, not from the
    // raw combos; breed 5 has no share and is read directly.
    const TPodielyKrvi podiely = PodielyKrvi(*this);
    z.PL1 = podiely.Plemena[0];
    z.PL2 = podiely.Plemena[1];
    z.PL3 = podiely.Plemena[2];
    z.PL4 = podiely.Plemena[3];
    z.PL5 = Plemena[4]->Kluc();
    z.Pk1 = podiely.Podiely[0];
    z.Pk2 = podiely.Podiely[1];
    z.Pk3 = podiely.Podiely[2];
    z.Pk4 = podiely.Podiely[3];
    z.KodFarby = Farba->Kluc();
    z.KodPKrvi = PodielKrvi->Kluc();
    z.OtLinia = Linia->Kluc();
    // A sire register text that CisloRegistraOtca cannot read becomes 0.
    z.OtRegister = CisloRegistraOtca(OtecRegister->text()).value_or(0);
    z.OtStat = OtecStat->Kluc();
    z.OtJCNARV = OtecCislo->text();
    z.MaStat = MatkaStat->Kluc();
    z.MaJCNARV = MatkaCislo->text();
    z.DonorStat = DonorkaStat->Kluc();
    z.DonorJCNARV = DonorkaCislo->text();
    // An owner key that is empty or not a number becomes 0 through toInt.
    z.Vlastnik_ID = Majitel->Kluc().toInt();
    const QString uzitZam = UzitZam->Hodnota();
    // The chosen type is copied only while its group is enabled and JeUzitZam accepts it;
    // otherwise the TPrisun keeps its own default.
    if (UzitZam->isEnabled() && JeUzitZam(uzitZam))
        z.UzitZam = uzitZam;
    return prisun;
}
