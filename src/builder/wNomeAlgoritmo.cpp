/*
 * Gives the NameDialog base this window's four texts and keeps the name the overridden setName
 * receives in NomeAlgoritmo. SalvaAlgoritmo only runs the base's Salva.
 */
#include "wNomeAlgoritmo.h"

wNomeAlgoritmo::wNomeAlgoritmo(QWidget* parent)
    : NameDialog(QStringLiteral("wNomeAlgoritmo"),
                 QStringLiteral("Nome algoritmo"),
                 QStringLiteral("Nome algoritmo"),
                 QStringLiteral("Nome algoritmo"),
                 parent)
{ }

wNomeAlgoritmo::~wNomeAlgoritmo() = default;

void wNomeAlgoritmo::SalvaAlgoritmo()
{
    Salva();
}

void wNomeAlgoritmo::setName(const QString& name)
{
    NomeAlgoritmo = name;
}
