#include "contStorico.h"

contStorico::contStorico(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntStorico"));
}
