// The descriptions of the grading enumerations that the marking tables store: the rounding
// of averages and the optional kind of an assessment.
#pragma once

#include <boost/describe/enum.hpp>

#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

BOOST_DESCRIBE_ENUM(TypeArrondi, PasDArrondi, DixiemePointSuperieur, QuartPointSuperieur, DemiPointSuperieur, PointSuperieur,
                    DixiemePointLePlusProche, QuartPointLePlusProche, DemiPointLePlusProche, PointLePlusProche)
BOOST_DESCRIBE_ENUM(TypeGenreDevoirFacultatif, GDF_Obligatoire, GDF_Bonus, GDF_Note, GDF_Seuil)

}  // namespace qv
