// Grabs each control into a PNG under the build folder, to look at them.

#include "BoxNumber.h"
#include "CustButton.h"
#include "NumberGrid.h"
#include "Numbers90.h"
#include "Numbers90light.h"
#include "contCheckBox.h"

#include <QDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(Gallery, ControlsAreGrabbedIntoPictures)
{
    QWidget page;
    // The background is filled so the grabbed picture shows the page colour behind the controls.
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(0x4E, 0x9F, 0x43));
    page.setPalette(palette);
    page.resize(820, 420);

    auto* picker = new Numbers90(&page);
    picker->setGeometry(10, 10, 384, 352);
    // A chained assignment gives the same border colour to the normal, selected and disabled
    // states.
    picker->ColorBorder = picker->ColorBorderSel = picker->ColorBorderDisable = QColor(0xFF, 0xEC, 0x9F);
    for (int n : { 3, 17, 22, 45, 68, 90 })
        picker->SelezionaNumero(n);
    picker->DisabilitaNumero(50);

    auto* light = new Numbers90light(&page);
    light->setGeometry(410, 10, 300, 270);
    light->SelezionaNumero(7);
    light->SelezionaNumero(64);

    auto* button = new CustButton(&page);
    button->setGeometry(410, 290, 150, 30);
    button->setCaption(QStringLiteral("Elabora sistema"));
    auto* help = new CustButton(&page);
    help->setGeometry(570, 290, 100, 30);
    help->setCaption(QStringLiteral("Guida"));
    help->useHelpColours();
    auto* tab = new CustTabButton(&page);
    tab->setGeometry(410, 330, 150, 30);
    tab->Caption = QStringLiteral("Crea sistema");
    tab->setSelected(true);
    auto* tab2 = new CustTabButton(&page);
    tab2->setGeometry(562, 330, 150, 30);
    tab2->Caption = QStringLiteral("Algoritmi");

    auto* check = new contCheckBox(&page);
    check->setGeometry(410, 370, 200, 20);
    check->setCaption(QStringLiteral("Somme"));
    check->ColorText = QColor(0xFF, 0xFF, 0xFE);
    check->TextSize = 14;
    check->setValue(true);
    auto* option = new contOptionalBox(&page);
    option->setGeometry(610, 370, 200, 20);
    option->setCaption(QStringLiteral("Numero Uscite"));
    option->OffsetCheck = 2;
    option->setValue(true);

    auto* value = new BoxNumber(&page);
    value->setGeometry(720, 10, 90, 80);
    value->TextSizeValore = 24;
    value->TextSizeEtichetta = 10;
    value->Valore = QStringLiteral("17");
    value->Etichetta = QStringLiteral("Media");

    // The folder comes from the build through the TIRVANA_GALLERY_DIR macro and is created if it
    // is missing.
    QDir().mkpath(QStringLiteral(TIRVANA_GALLERY_DIR));
    const QImage image = page.grab().toImage();
    EXPECT_TRUE(image.save(QStringLiteral(TIRVANA_GALLERY_DIR "/controls.png")));

    // Probes clear of text and outlines: a control that paints nothing, or the wrong colour, fails.
    const auto at = [&image](const QWidget* control, int x, int y) {
        // Maps a point from the control's own coordinates into the page's. All the probed controls
        // are direct children of the page.
        return image.pixelColor(control->mapTo(control->parentWidget(), QPoint(x, y)));
    };
    const auto inCell = [&](const QWidget* grid, int cw, int ch, numbergrid::Cell cell) {
        // Cells are numbered from 1, and the probe sits 4 pixels inside the cell's top-left
        // corner. With cw = ch = 30, cell (3, 2) is probed at (64, 34).
        return at(grid, (cell.column - 1) * cw + 4, (cell.row - 1) * ch + 4);
    };
    // Cell sizes are worked out from the picker's current width and height.
    const numbergrid::PickerGeometry g(picker->width(), picker->height());
    EXPECT_EQ(inCell(picker, g.cw, g.ch, numbergrid::cellOf(17)), picker->ColorBackSel);
    EXPECT_EQ(inCell(picker, g.cw, g.ch, numbergrid::cellOf(18)), picker->ColorBack);
    EXPECT_EQ(inCell(picker, g.cw, g.ch, numbergrid::cellOf(50)), picker->ColorBackDisable);
    EXPECT_EQ(inCell(picker, g.cw, g.ch, { 1, 1 }), picker->ColorBackOut); // a group button
    const numbergrid::LightGeometry lg(light->width(), light->height());
    // Number 64 was selected, so its cell shows its own entry in ColorBackNumeri. The neighbouring
    // cell (5, 7) is expected to show the plain background.
    EXPECT_EQ(inCell(light, lg.cw, lg.ch, { 4, 7 }), light->ColorBackNumeri[64]);
    EXPECT_EQ(inCell(light, lg.cw, lg.ch, { 5, 7 }), light->ColorBack);
    EXPECT_EQ(at(button, 75, 4), button->ColorBack);
    EXPECT_EQ(at(help, 50, 4), QColor(0x0F, 0x7F, 0xFE));
    EXPECT_EQ(at(tab2, 75, 4), tab2->ColorBackUnselected);
    EXPECT_EQ(at(check, 10, 10), check->ColorCheck); // the tick
    EXPECT_EQ(at(check, 3, 10), check->ColorBackCheck);
    EXPECT_EQ(at(option, 10, 10), option->ColorCheck);
    // Probed below and inside the top of the box, so the value and label backgrounds are each
    // checked.
    EXPECT_EQ(at(value, 10, 50), value->ColorValoreBack);
    EXPECT_EQ(at(value, 8, 10), value->ColorEtichettaBack);
}
