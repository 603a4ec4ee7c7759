/*
 * Gives the NameDialog base this window's four texts and stores the name the overridden setName
 * receives in NomeSistema. SalvaSistema only runs the base's Salva.
 */
#include "wNomeSistema.h"

wNomeSistema::wNomeSistema(QWidget* parent)
    : NameDialog(QStringLiteral("wNomeSistema"),
                 QStringLiteral("Nome sistema"),
                 QStringLiteral("Nome Sistema"),
                 QStringLiteral("Nome sistema"),
                 parent)
{ }

wNomeSistema::~wNomeSistema() = default;

void wNomeSistema::SalvaSistema()
{
    Salva();
}

void wNomeSistema::setName(const QString& name)
{
    NomeSistema = name;
}
