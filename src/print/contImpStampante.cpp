#include "contImpStampante.h"

contImpStampante::contImpStampante(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntImpStampa"));
}
