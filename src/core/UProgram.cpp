/*
 * Names the program for Qt and finds its data folder by checking for a db subfolder, first in the
 * program's own folder and then in the installed folder reached from it.
 */
#include "UProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void PomenujProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TOLVA"));
    QCoreApplication::setApplicationName(QStringLiteral("VuradeDE"));
}

QString AdresarDat(const QString &adresarProgramu)
{
    const QDir program(adresarProgramu);
    // The installed data folder as seen from the installed program's folder.
    const QString nainstalovane = QDir::cleanPath(program.filePath(QStringLiteral(VURADEDE_DATA_OD_PROGRAMU)));
    // The program's own folder is tried first, so a build's own files win over an installed copy.
    for (const QString &adresar : {program.path(), nainstalovane})
        if (QFileInfo(QDir(adresar).filePath(QStringLiteral("db"))).isDir())
            return adresar;
    return program.path();
}

QString AdresarDat()
{
    return AdresarDat(QCoreApplication::applicationDirPath());
}
