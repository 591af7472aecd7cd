#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

// The date field of every window: the user types the date as he writes it
// ("5.5.2026", "05.05.2026", "5.5.26", "05052026", "050526") or picks it from
// the calendar (its button, F4 or Alt+Down); the field shows dd.mm.yyyy.
// Leaving the field for another field of its window with a text that is no
// date, or a date outside the field's bounds, is refused with a message that
// names the bound: the focus and the typed text stay. A date is never clamped.
// The members keep the names of Qt's date edit, which the field replaces.
class TDatum : public QLineEdit
{
    Q_OBJECT

public:
    explicit TDatum(QWidget *rodic = nullptr);

    // The date the field shows; the missing date (NulovyDatum) while the text
    // is empty or no real date.
    QDate date() const;
    // Shows the date; the missing date shows an empty field.
    void setDate(QDate datum);
    // Bounds checked when the user leaves the field; an invalid date is no bound.
    QDate minimumDate() const { return m_najskor; }
    QDate maximumDate() const { return m_najneskor; }
    void setMinimumDate(QDate datum) { m_najskor = datum; }
    void setMaximumDate(QDate datum) { m_najneskor = datum; }
    void setDateRange(QDate najskor, QDate najneskor);

    // Why the text cannot be taken, empty when it can.
    QString Odmietnutie() const;
    void UkazKalendar();
    // The calendar of the field's popup.
    QCalendarWidget *calendarWidget();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The date the field holds changed: set by the program, picked from the
    // calendar, or typed and taken when the user left the field or pressed Enter.
    void dateChanged(QDate datum);
    // The user picked the date in the calendar (its close-up).
    void VybranyZKalendara(QDate datum);

protected:
    void keyPressEvent(QKeyEvent *udalost) override;
    void focusOutEvent(QFocusEvent *udalost) override;
    bool event(QEvent *udalost) override;

private:
    // Takes a valid typed date: writes it as dd.mm.yyyy and reports a change.
    void Prevezmi();
    bool KontrolaPriOdchode();

    QDate m_najskor;
    QDate m_najneskor;
    QDate m_prevzaty;
    QWidget *m_kalendarOkno = nullptr;
    QCalendarWidget *m_kalendar = nullptr;
};
