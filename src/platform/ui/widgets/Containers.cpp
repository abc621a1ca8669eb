/*
 * Registers the four plain containers, whose constructors merely pick a flow.
 */
#include "platform/ui/widgets/Containers.h"

#include "platform/template/Binder.h"

REGISTER_COMPONENT(Stack);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Grid);
