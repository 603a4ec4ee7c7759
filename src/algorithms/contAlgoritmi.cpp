#include "contAlgoritmi.h"

contAlgoritmi::contAlgoritmi(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntAlgoritmi"));
}
