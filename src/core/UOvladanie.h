#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class TDatum;
class QGridLayout;
class QGroupBox;
class QLabel;
class QAbstractItemView;
class QLineEdit;
class QPushButton;
class QSqlDatabase;
class QWidget;

// A window's control with its object name, the name tests and the window's
// layout find it by.
template <typename T>
T *Pomenovany(const char *meno, T *ovladac)
{
    ovladac->setObjectName(QString::fromLatin1(meno));
    return ovladac;
}

// Makers of a window's named controls, as most windows build them.
QGroupBox *NovaSkupina(QWidget *okno, const char *meno, const QString &titulok);
QLabel *NovyPopis(QWidget *okno, const char *meno, const QString &text);
QPushButton *NoveTlacidlo(QWidget *okno, const char *meno, const QString &text);
// A date field with its calendar, showing dd.mm.yyyy (see TDatum).
TDatum *NovyDatum(QWidget *okno, const char *meno);
// A masked edit of digits: its mask becomes a length and a validator, with
// the caret rule.
QLineEdit *NoveCislice(QWidget *okno, const char *meno, int dlzka);

// An edit whose text is saved to tabulka.stlpec takes no more than the
// column holds, as the database defines it (DefiniciaStlpca): a text's
// characters; a number's digits (and its decimals), digits alone; a date as
// dd.mm.yyyy. No window types a length of its own. The edit keeps
// "tabulka.stlpec" in its property VlastnostStlpca. Throws TChybaSql, TChyba.
inline constexpr char VlastnostStlpca[] = "stlpec";
void ViazNaStlpec(QLineEdit *edit, const QSqlDatabase &db, const char *tabulka, const char *stlpec);
// The cell editors of a grid over a table (a QSqlTableModel) are bound to
// their cells' columns the same way when they open; a failure to read the
// column's definition is shown in the error box.
void ViazBunkyNaStlpce(QAbstractItemView *mriezka);

// The rows of a form in a grid, one after another: the label in the first
// column (none for an empty text) and the controls beside it. A form in
// several columns side by side starts each at its own first column of the grid.
class TRiadkyFormulara
{
public:
    TRiadkyFormulara(QGridLayout *mriezka, QWidget *okno, int prvyStlpec = 0)
        : m_mriezka(mriezka), m_okno(okno), m_prvyStlpec(prvyStlpec)
    {
    }
    void Pridaj(const QString &popis, std::initializer_list<QWidget *> ovladace);
    // A row of the window's own layout; the next row follows it.
    int DalsiRiadok() { return m_riadok++; }
    int Riadok() const { return m_riadok; }

private:
    QGridLayout *m_mriezka;
    QWidget *m_okno;
    int m_prvyStlpec;
    int m_riadok = 0;
};

// Enter moves the focus to the next control of the window in tab order,
// skipping controls that take no tab focus and wrapping after the last.
// Attach once to a window after its controls exist. Enter changes nothing on
// its way: it neither presses a button nor checks a radio button or a check
// box nor picks in a combo box (Space, Alt+letter or a click do that). The
// window's push buttons stop being default, so Enter never presses one.
void PosunNaEnter(QWidget *okno);

// The next control of the window in tab order after `od` (wrapping around).
// Of a group of radio buttons only the checked one takes the focus (the first
// one while none is checked): the arrow keys move the choice within the group.
QWidget *DalsiOvladac(QWidget *okno, QWidget *od);

// A click into an empty masked edit puts the caret at its first position, so
// typing starts at the beginning of the mask wherever the user clicked.
void PoziciaMaskEdit(QLineEdit *edit);

// An "exit" handler: runs `obsluha` when `ovladac` hands the focus to another
// control of its window. Focus lost to another window, to the control's own
// popup (a combo list, a calendar) or to nothing (the window deactivated) is no
// exit. While one exit handler of a window runs, no other exit handler of that
// window starts, so a handler that shows a message or puts the focus back to
// its field never fires a second one. A control's handlers run in the order
// they were given. Each handler runs through the error boundary (Chranene)
// under the caption `titulok`.
void PriOdchode(QWidget *ovladac, const QString &titulok, std::function<void()> obsluha);
// The control's own check on leaving it, run before its exit handlers: when it
// returns false (it refused and kept the focus) the handlers do not run.
void StrazOdchodu(QWidget *ovladac, std::function<bool()> kontrola);

// While it lives, a control of the window that loses the focus runs no exit
// handler: for an action that moves the focus itself (a save putting it on
// the refused field or on the first field of the next record), which is not
// the user leaving a field.
class TBezOdchodov
{
public:
    explicit TBezOdchodov(QWidget *okno);
    ~TBezOdchodov();
    TBezOdchodov(const TBezOdchodov &) = delete;
    TBezOdchodov &operator=(const TBezOdchodov &) = delete;

private:
    QWidget *m_okno;
    bool m_predtym;
};

// Turns what the user types into an edit into upper case, keeping the caret.
void VelkePismena(QLineEdit *edit);

// Replaces an ear-tag field's text by its zero-padded form (see DoplnNuly).
void DoplnNuly(QLineEdit *edit);
