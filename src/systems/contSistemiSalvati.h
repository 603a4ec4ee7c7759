#pragma once

#include "PageColours.h"

#include <QWidget>

class MainWindowLinks;

/// The saved-systems page of the main window.
class contSistemiSalvati final : public QWidget, public PageColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contSistemiSalvati)
public:
    explicit contSistemiSalvati(QWidget* parent = nullptr);
    MainWindowLinks* ParentWindow = nullptr;
};
