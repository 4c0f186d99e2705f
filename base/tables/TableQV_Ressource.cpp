#include "base/tables/TableQV_Ressource.h"

QV_TABLE_QV_INSTANCE(qv::TypeRessource)
