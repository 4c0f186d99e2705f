// The independent-tool runner of the tests lives with the core library.
#pragma once

#include "core/base/OutilExterne_test.h"
