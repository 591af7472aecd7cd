#pragma once

#include <QString>

class QAbstractItemModel;

// What a database column holds, in Slovak words, for a grid that captions the
// column with its bare name; empty for a text that is no such column's name
// (compared ignoring letter case).
QString PopisStlpca(const QString &meno);

// Gives every column of the model captioned by a column's bare name the
// header tooltip of PopisStlpca; columns with captions of their own keep none.
void PopisyStlpcov(QAbstractItemModel &model);
