/*
 * Loads the program's fixed pictures from the resources folder on first use and keeps each one for
 * the rest of the run. Each picture has its own accessor with a private cache slot, and load fills
 * that slot from the 1x file and any @Nx files, counting each read attempt. The folder comes from
 * setResourcesFolder or, when none was set, from the executable's location.
 */
#include "Pictures.h"

#include "STARTUP.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include <optional>

namespace {

QString g_folder;
// Never reset; it counts read attempts, not successes.
int g_fileReads = 0;

/// Loads a picture's files into its slot once; an empty slot is tried again at the next call.
const QIcon* load(std::optional<QIcon>& slot, const char* baseName, int scales)
{
    if (slot)
        return &*slot;
    QIcon icon;
    bool any = false;
    const QString folder = Pictures::resourcesFolder();
    for (int scale = 1; scale <= scales; ++scale) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        QPixmap pixmap;
        ++g_fileReads;
        if (!pixmap.load(folder + QString::fromLatin1(baseName) + suffix + QStringLiteral(".png")))
            continue;
        // Marks the pixmap's scale so QIcon can pick the file that matches the screen's pixel
        // ratio.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
        any = true;
    }
    // The slot stays empty, so the next call reads every file again.
    if (!any)
        return nullptr;
    slot = icon;
    return &*slot;
}

} // namespace

namespace Pictures {

void setResourcesFolder(const QString& folder)
{
    g_folder = STARTUP::withSeparator(folder);
}

QString resourcesFolder()
{
    if (g_folder.isEmpty())
        return STARTUP::withSeparator(QCoreApplication::applicationDirPath()) + QStringLiteral("Tirvana Resources")
            + QDir::separator();
    return g_folder;
}

int fileReads()
{
    return g_fileReads;
}

// Each expansion gets its own function-local slot, and #name turns the function's name into the
// file base name.
#define TIRVANA_PICTURE(name, scales)                                                                                  \
    const QIcon* name()                                                                                                \
    {                                                                                                                  \
        static std::optional<QIcon> slot;                                                                              \
        return load(slot, #name, scales);                                                                              \
    }

TIRVANA_PICTURE(ImgTirvana, 3)
TIRVANA_PICTURE(ImgSchedina, 2)
TIRVANA_PICTURE(imgLogo128, 3)
TIRVANA_PICTURE(game_sisal, 2)
TIRVANA_PICTURE(game_snai, 2)
TIRVANA_PICTURE(game_lotto, 2)
TIRVANA_PICTURE(game_betpoint, 2)
TIRVANA_PICTURE(game_giochi24, 2)
TIRVANA_PICTURE(game_replatz, 2)
TIRVANA_PICTURE(game_fivebet, 2)
TIRVANA_PICTURE(game_betnow, 2)
TIRVANA_PICTURE(game_vincitu, 2)
TIRVANA_PICTURE(game_betitaly, 2)
TIRVANA_PICTURE(game_admiral, 2)
TIRVANA_PICTURE(img_trustpilot, 2)

#undef TIRVANA_PICTURE

} // namespace Pictures
