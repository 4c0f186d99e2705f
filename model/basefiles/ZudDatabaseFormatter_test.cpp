#include "model/basefiles/ZudDatabaseFormatter.h"
