#pragma once

#include "platform/template/TemplateNode.h"

// Works out a template as it is written (bases, parameters, slots, overrides, repeats, mirrors, conditions
// and styles) into a plain tree with one element for each object.
TemplateNode ExpandTemplate(const TemplateNode& written);
