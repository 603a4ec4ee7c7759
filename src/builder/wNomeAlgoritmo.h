#pragma once

#include "NameDialog.h"

/// Asks the name of a new selection algorithm.
class wNomeAlgoritmo final : public NameDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wNomeAlgoritmo)
public:
    explicit wNomeAlgoritmo(QWidget* parent = nullptr);
    ~wNomeAlgoritmo() override;

    /// Out: the confirmed name, empty after cancelling.
    QString NomeAlgoritmo;

    /// Confirms the field's name.
    void SalvaAlgoritmo();

protected:
    void setName(const QString& name) override;
};
