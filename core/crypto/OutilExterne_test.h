// The independent-tool runner of the tests lives with the core library; the crypto tests
// keep reaching it, and the byte type, from here.
#pragma once

#include "core/base/OutilExterne_test.h"
#include "core/crypto/Cryptographie.h"
