/*
 * Implements the date field. CitajZadanyDatum reads the typed text against the upper bound,
 * Odmietnutie checks it, and Prevezmi takes it by passing it to setDate, which rewrites it in
 * display form. m_prevzaty holds the last date set, so dateChanged fires only on a real change.
 * The check runs through the lambda registered with StrazOdchodu, on Enter, and before an Alt
 * shortcut acts. A refusal shows a warning and puts the focus back with the text selected. The
 * calendar popup is built on first use and uses the same bounds.
 */
#include "UDatum.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "UFormaty.h"
#include "UOvladanie.h"
#include "USpravy.h"

namespace {

QString Zobraz(const QDate &datum)
{
    return FormatujDatum(datum, FormatZobraz);
}

} // namespace

TDatum::TDatum(QWidget *rodic) : QLineEdit(rodic)
{
    // The validator lets through only digits and dots, at most 10 characters; whether they form a
    // date is decided later by Odmietnutie.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), this));
    auto *tlacidlo = addAction(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                                style()->standardIcon(QStyle::SP_ArrowDown)),
                               QLineEdit::TrailingPosition);
    tlacidlo->setObjectName(QStringLiteral("kalendar"));
    tlacidlo->setToolTip(QStringLiteral("Kalendár (F4)"));
    connect(tlacidlo, &QAction::triggered, this, &TDatum::UkazKalendar);
    StrazOdchodu(this, [this] { return KontrolaPriOdchode(); });
}

QDate TDatum::date() const
{
    // Empty or unreadable text yields NulovyDatum, not an invalid QDate.
    return CitajZadanyDatum(text(), m_najneskor).value_or(NulovyDatum);
}

void TDatum::setDate(QDate datum)
{
    // An invalid date or NulovyDatum empties the text. The signal compares with the last date set,
    // not with the text, so setting the same date again emits nothing.
    setText(datum.isValid() && datum != NulovyDatum ? Zobraz(datum) : QString());
    if (datum != m_prevzaty) {
        m_prevzaty = datum;
        emit dateChanged(datum);
    }
}

void TDatum::setDateRange(QDate najskor, QDate najneskor)
{
    m_najskor = najskor;
    m_najneskor = najneskor;
}

QString TDatum::Odmietnutie() const
{
    const QString vzor = QStringLiteral("Zadajte dátum v tvare dd.mm.rrrr, napríklad 05.05.2026.");
    if (text().trimmed().isEmpty())
        return QStringLiteral("Dátum nie je zadaný. ") + vzor;
    const std::optional<QDate> datum = CitajZadanyDatum(text(), m_najneskor);
    if (!datum)
        return QStringLiteral("„%1“ nie je platný dátum. ").arg(text()) + vzor;
    // Each bound is checked only when it is valid. When the upper bound is today, the message
    // names it as today's date, e.g. "Dátum 06.05.2026 nemôže byť neskorší ako dnešný dátum
    // 05.05.2026."
    if (m_najneskor.isValid() && *datum > m_najneskor) {
        const QString hranica = m_najneskor == QDate::currentDate() ? QStringLiteral("dnešný dátum ")
                                                                    : QString();
        return QStringLiteral("Dátum %1 nemôže byť neskorší ako %2%3.")
            .arg(Zobraz(*datum), hranica, Zobraz(m_najneskor));
    }
    if (m_najskor.isValid() && *datum < m_najskor)
        return QStringLiteral("Dátum %1 nemôže byť skorší ako %2.").arg(Zobraz(*datum), Zobraz(m_najskor));
    return {};
}

// Returns true after taking an acceptable date. Otherwise it warns, takes the focus back and
// selects the text so the user can type over it, then returns false.
bool TDatum::KontrolaPriOdchode()
{
    const QString odmietnutie = Odmietnutie();
    if (odmietnutie.isEmpty()) {
        Prevezmi();
        return true;
    }
    UkazSpravu(odmietnutie, window()->windowTitle(), TIkona::Varovanie);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void TDatum::Prevezmi()
{
    setDate(date());
}

QCalendarWidget *TDatum::calendarWidget()
{
    // The popup and its calendar are created once, on the first call, as children of the field.
    if (!m_kalendarOkno) {
        m_kalendarOkno = new QWidget(this, Qt::Popup);
        m_kalendar = new QCalendarWidget(m_kalendarOkno);
        m_kalendar->setObjectName(QStringLiteral("kalendar"));
        m_kalendar->setGridVisible(true);
        auto *rozlozenie = new QVBoxLayout(m_kalendarOkno);
        rozlozenie->setContentsMargins(0, 0, 0, 0);
        rozlozenie->addWidget(m_kalendar);
        connect(m_kalendar, &QCalendarWidget::activated, this, [this](QDate datum) {
            m_kalendarOkno->hide();
            setDate(datum);
            setFocus(Qt::PopupFocusReason);
            emit VybranyZKalendara(datum);
        });
        // A single click picks a date just as activation does.
        connect(m_kalendar, &QCalendarWidget::clicked, m_kalendar, &QCalendarWidget::activated);
    }
    return m_kalendar;
}

void TDatum::UkazKalendar()
{
    calendarWidget();
    // Without a bound the calendar gets 1900-01-01 or 9999-12-31, so a bound cleared since the
    // last opening is widened again.
    m_kalendar->setDateRange(m_najskor.isValid() ? m_najskor : QDate(1900, 1, 1),
                             m_najneskor.isValid() ? m_najneskor : QDate(9999, 12, 31));
    const QDate datum = date();
    // An empty field opens the calendar on today.
    m_kalendar->setSelectedDate(datum != NulovyDatum ? datum : QDate::currentDate());
    m_kalendarOkno->adjustSize();
    m_kalendarOkno->move(mapToGlobal(QPoint(0, height())));
    m_kalendarOkno->show();
    m_kalendar->setFocus(Qt::PopupFocusReason);
}

void TDatum::keyPressEvent(QKeyEvent *udalost)
{
    const bool kalendar = udalost->key() == Qt::Key_F4 ||
                          (udalost->key() == Qt::Key_Down && (udalost->modifiers() & Qt::AltModifier));
    if (kalendar) {
        UkazKalendar();
        return;
    }
    // Enter takes only an acceptable text and shows no warning for a bad one; the key still
    // reaches QLineEdit afterwards.
    if ((udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter) && Odmietnutie().isEmpty())
        Prevezmi();
    QLineEdit::keyPressEvent(udalost);
}

bool TDatum::event(QEvent *udalost)
{
    // A button's Alt+letter does not take the focus from the field: a date
    // that cannot be taken is refused before the button acts on it.
    const auto *kluc = static_cast<QKeyEvent *>(udalost);
    // Reacts only to Alt with a digit or letter while the text would be refused. Accepting the
    // override keeps the shortcut from firing.
    if (udalost->type() == QEvent::ShortcutOverride && (kluc->modifiers() & Qt::AltModifier) &&
        kluc->key() >= Qt::Key_0 && kluc->key() <= Qt::Key_Z && !Odmietnutie().isEmpty()) {
        udalost->accept();
        KontrolaPriOdchode();
        return true;
    }
    return QLineEdit::event(udalost);
}

void TDatum::focusOutEvent(QFocusEvent *udalost)
{
    // A refused date took the focus back while the focus left: the field keeps
    // its selection and its caret.
    if (!hasFocus())
        QLineEdit::focusOutEvent(udalost);
}

QSize TDatum::sizeHint() const
{
    QSize velkost = QLineEdit::sizeHint();
    // The width fits a sample one digit wider than dd.mm.yyyy, plus a square of the field's height
    // for the calendar button and 16 pixels of margin.
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000"));
    velkost.setWidth(text + velkost.height() + 16);
    return velkost;
}

QSize TDatum::minimumSizeHint() const
{
    // The field never shrinks below its full-date width.
    return sizeHint();
}
