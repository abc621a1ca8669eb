#include "app/Screenshots.h"
#include "drive/Script.h"

namespace drive {

DRIVE_COMMAND(shot) {
    // Never destroyed: the GL driver has gone by the time that statics are.
    static Screenshots& screenshots = *new Screenshots;
    screenshots.Save(std::string(arguments.Rest()));
}

}  // namespace drive
