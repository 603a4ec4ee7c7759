#pragma once

#include <QColor>
#include <QWidget>

/// The printer-settings page of the main window.
class contImpStampante final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contImpStampante)
public:
    explicit contImpStampante(QWidget* parent = nullptr);
    QColor BackColor;
    QColor BorderColor;
    qint64 iCurrfocus = -1;
};
