#include "model/records/VerificateurBase.h"
