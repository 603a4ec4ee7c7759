#include "contSistemiSalvati.h"

contSistemiSalvati::contSistemiSalvati(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntSistSalvati"));
}
