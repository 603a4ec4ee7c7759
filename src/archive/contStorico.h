#pragma once

#include "PageColours.h"

#include <QWidget>

class MainWindowLinks;

/// The draw-archive page of the main window.
class contStorico final : public QWidget, public PageColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contStorico)
public:
    explicit contStorico(QWidget* parent = nullptr);
    MainWindowLinks* ParentWindow = nullptr;
};
