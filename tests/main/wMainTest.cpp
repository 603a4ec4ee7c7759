#include "wMain.h"
#include "Fakes.h"
#include "MainMenuBar.h"
#include "ProgramUrls.h"

#include <QAction>

#include <gtest/gtest.h>

TEST(wMain, OneGreenWindowWithTheProgramTitleAndMenuBar)
{
    wMain* window = wMain::instance();
    EXPECT_EQ(wMain::instance(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tirvana - Ver. 2.47"));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x4E, 0x9F, 0x43));
    EXPECT_EQ(window->menuBar(), MainMenuBar::instance());
    window->show();
    EXPECT_TRUE(window->isVisible());
}

TEST(wMain, HelpItemsOpenTheirGuidePages)
{
    wMain::instance();
    MainMenuBar* bar = MainMenuBar::instance();
    const std::pair<const char*, const char*> guides[] = {
        { "mnuVideoTutorial", "/come-iniziare/" },   { "mnuGuidaAiSistemi", "/sistemi/" },
        { "mnuGuidaAgliAlgoritmi", "/algoritmi/" },  { "mnuGuidaVerificaSistema", "/verifica-sistema/" },
        { "mnuGuidaGiocaOnLine", "/gioca-online/" }, { "mnuGuidaSettingStampante", "/impostazioni-stampante/" },
        { "mnuGuidaStatistiche", "/statistiche/" },  { "mnuSitoWeb", "" },
    };
    QStringList expected;
    for (const auto& [name, path] : guides) {
        bar->item(QString::fromLatin1(name))->trigger();
        expected << QStringLiteral(TIRVANA_WEBSITE_URL) + QString::fromLatin1(path);
    }
    EXPECT_EQ(fakes::urlOpener().urls(), expected);
}

TEST(wMain, ItemsWhoseWindowsDoNotExistYetAreDisabled)
{
    wMain::instance();
    MainMenuBar* bar = MainMenuBar::instance();
    EXPECT_FALSE(bar->item(QStringLiteral("mnuStatsFreqAmbi"))->isEnabled());
    EXPECT_FALSE(bar->item(QStringLiteral("mnuInfoSu"))->isEnabled());
    EXPECT_TRUE(bar->item(QStringLiteral("mnuSitoWeb"))->isEnabled());
}
