#pragma once

#include "NameDialog.h"

/// Asks the name of a lottery system, when the builder saves a new one and when a saved system
/// is renamed.
class wNomeSistema final : public NameDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wNomeSistema)
public:
    explicit wNomeSistema(QWidget* parent = nullptr);
    ~wNomeSistema() override;

    /// Out: the confirmed name, empty after cancelling.
    QString NomeSistema;

    /// Confirms the field's name.
    void SalvaSistema();

protected:
    void setName(const QString& name) override;
};
