#include "app/Screenshots.h"
#include "drive/Proofreading.h"
#include "drive/Script.h"

namespace drive {

DRIVE_COMMAND(shot) {
    if (script.game.GetOptions().proofread) return Proofread(script.game, arguments.Rest());
    // Never destroyed: the GL driver has gone by the time that statics are.
    static Screenshots& screenshots = *new Screenshots;
    screenshots.Save(std::string(arguments.Rest()));
}

}  // namespace drive
