// The progress interface lives with the core: files and archives report through it.
#pragma once

#include "core/base/Progression.h"
