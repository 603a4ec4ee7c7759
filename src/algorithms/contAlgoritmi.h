#pragma once

#include <QColor>
#include <QWidget>

class MainWindowLinks;

/// The algorithms page of the main window.
class contAlgoritmi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contAlgoritmi)
public:
    explicit contAlgoritmi(QWidget* parent = nullptr);
    MainWindowLinks* ParentWindow = nullptr;
    QColor BorderColor;
    QColor ColorRowBack;
    QColor ColorRowBackAlt;
    QColor ColorRowBackSel;
    QColor ColorCellText;
    QColor ColorCellTextSel;
};
