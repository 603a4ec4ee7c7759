#pragma once

#include <QIcon>
#include <QString>

/// The program's fixed pictures, each loaded once from "Tirvana Resources" beside the
/// executable as one picture with its 1x, 2x (and 3x) files, and kept for the rest of the run.
/// A loader returns nullptr when none of its files loads, and tries again at the next call.
namespace Pictures {

/// The folder the pictures are read from; main() sets it, tests point it at their own folder.
void setResourcesFolder(const QString& folder);
QString resourcesFolder();

/// How many times the loaders have tried to read a picture file since the program started, one
/// per file of each scale, whether it loaded or not.
int fileReads();

const QIcon* ImgTirvana();
const QIcon* ImgSchedina();
const QIcon* imgLogo128();
const QIcon* game_sisal();
const QIcon* game_snai();
const QIcon* game_lotto();
const QIcon* game_betpoint();
const QIcon* game_giochi24();
const QIcon* game_replatz();
const QIcon* game_fivebet();
const QIcon* game_betnow();
const QIcon* game_vincitu();
const QIcon* game_betitaly();
const QIcon* game_admiral();
const QIcon* img_trustpilot();

} // namespace Pictures
