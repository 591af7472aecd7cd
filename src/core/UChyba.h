#pragma once

#include <QString>
#include <stdexcept>

// A failure whose text the user reads in an error box.
class TChyba : public std::runtime_error
{
public:
    explicit TChyba(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    QString Text() const { return m_text; }

private:
    QString m_text;
};

// An action that the data no longer allow, found by the program's own check
// and not by a failing statement: a record that another workstation is
// writing, a record gone meanwhile, a code missing from a code list.
class TChybaUdajov : public TChyba
{
public:
    using TChyba::TChyba;
};
