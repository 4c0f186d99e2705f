#include "model/basefiles/InvocateurCommandeNotification.h"
