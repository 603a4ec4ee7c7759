/*
 * Tests the Pictures cache. Each picture is loaded from the folder set by setResourcesFolder and
 * kept after its first successful load. fileReads counts the file reads, so a test can tell a
 * cached answer from a new read: a load attempt reads two files, the 1x and the 2x image. The
 * folder is global state shared by every test, so the test that points it at a temporary folder
 * sets it back to the real resources at its end.
 */
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Pictures, LoadedOnceFromTheResourcesFolderAtEveryScale)
{
    Pictures::setResourcesFolder(QStringLiteral(TIRVANA_RESOURCES_DIR));
    const QIcon* logo = Pictures::ImgTirvana();
    ASSERT_NE(logo, nullptr);
    // The second call returns the same pointer: the icon is cached, not rebuilt.
    EXPECT_EQ(Pictures::ImgTirvana(), logo);
    EXPECT_DOUBLE_EQ(logo->pixmap(QSize(180, 34), 1.0).devicePixelRatio(), 1.0);
    // The device pixel ratio asked for, 1.0 and then 3.0, comes back on the pixmap.
    EXPECT_DOUBLE_EQ(logo->pixmap(QSize(180, 34), 3.0).devicePixelRatio(), 3.0);
    for (auto loader : { &Pictures::ImgSchedina, &Pictures::imgLogo128, &Pictures::game_sisal, &Pictures::game_snai,
                         &Pictures::game_lotto, &Pictures::game_betpoint, &Pictures::game_giochi24,
                         &Pictures::game_replatz, &Pictures::game_fivebet, &Pictures::game_betnow,
                         &Pictures::game_vincitu, &Pictures::game_betitaly, &Pictures::img_trustpilot })
        EXPECT_NE(loader(), nullptr);
}

TEST(Pictures, AFileIsReadOnceHoweverOftenThePictureIsAskedFor)
{
    Pictures::setResourcesFolder(QStringLiteral(TIRVANA_RESOURCES_DIR));
    ASSERT_NE(Pictures::ImgSchedina(), nullptr); // loaded here or by an earlier test
    // A snapshot of the global counter; only the difference matters, since earlier tests also read
    // files.
    const int reads = Pictures::fileReads();
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(Pictures::ImgSchedina(), nullptr);
    EXPECT_EQ(Pictures::fileReads(), reads);
}

TEST(Pictures, AMissingPictureIsTriedAgainAtTheNextCall)
{
    QTemporaryDir dir;
    Pictures::setResourcesFolder(dir.path());
    int reads = Pictures::fileReads();
    // The temporary folder is empty, so both calls return null, and a failed load is not cached.
    EXPECT_EQ(Pictures::game_admiral(), nullptr);
    EXPECT_EQ(Pictures::game_admiral(), nullptr);
    EXPECT_EQ(Pictures::fileReads() - reads, 4); // 1x and 2x, at each call
    ASSERT_TRUE(QFile::copy(QStringLiteral(TIRVANA_RESOURCES_DIR "/game_admiral.png"),
                            dir.filePath(QStringLiteral("game_admiral.png"))));
    reads = Pictures::fileReads();
    EXPECT_NE(Pictures::game_admiral(), nullptr);
    // Once the file is there, one call reads the two images and succeeds.
    EXPECT_EQ(Pictures::fileReads() - reads, 2);
    // Loaded: not read again, even from a folder where it is missing.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("game_admiral.png"))));
    EXPECT_NE(Pictures::game_admiral(), nullptr);
    EXPECT_EQ(Pictures::fileReads() - reads, 2);
    // Points the shared folder back at the real resources for the tests that follow.
    Pictures::setResourcesFolder(QStringLiteral(TIRVANA_RESOURCES_DIR));
}
